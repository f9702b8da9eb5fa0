// Loading and saving the table of scores in the file its location rule picks.
#include "scores/score_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtDebug>

#include <utility>

namespace scores {

QString PlayerScoreFilePath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("scores.dat"));
}

// QSaveFile writes a new file beside the old one and renames it, so the folder
// must be writable as well as the file.
bool CanReplaceFile(const QString &path)
{
    const QFileInfo file(path);
    return file.isWritable() && QFileInfo(file.absolutePath()).isWritable();
}

PlayerTable InspectPlayerTable(const QString &path)
{
    if (path.isEmpty() || !QFileInfo::exists(path))
        return PlayerTable::Absent;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return PlayerTable::Damaged;
    return IsWholeScoreFile(file.readAll().toStdString()) ? PlayerTable::Whole : PlayerTable::Damaged;
}

ScoreStore::ScoreStore(QString installedPath, QString playerPath, bool installedWritable)
    : installedPath_(std::move(installedPath))
    , playerPath_(std::move(playerPath))
    , installedWritable_(installedWritable)
{
}

ScoreStore ScoreStore::ForThisProgram()
{
    const QString installed = ScoreFilePath();
    return ScoreStore(installed, PlayerScoreFilePath(), CanReplaceFile(installed));
}

bool ScoreStore::Load(ScoreTable &table)
{
    ScoreTable installed;
    if (!LoadScoreTable(installedPath_, installed))
        return false;
    plan_ = PlanScoreFiles(installedWritable_, InspectPlayerTable(playerPath_));
    if (plan_.keepDamagedAside)
        keepDamagedAside();
    if (plan_.readFrom == ScoreFile::Installed || !LoadScoreTable(playerPath_, table))
        table = installed;
    return true;
}

SaveResult ScoreStore::Save(const ScoreTable &table) const
{
    const QString path = pathOf(plan_.saveTo);
    if (plan_.saveTo == ScoreFile::Player)
        QDir().mkpath(QFileInfo(path).absolutePath());
    return SaveScoreTable(path, table);
}

QString ScoreStore::pathOf(ScoreFile file) const
{
    return file == ScoreFile::Installed ? installedPath_ : playerPath_;
}

// The player's damaged table stays on disk under another name, so that
// nothing in it is lost when the next score replaces it.
void ScoreStore::keepDamagedAside() const
{
    const QString aside = playerPath_ + QStringLiteral(".damaged");
    QFile::remove(aside);
    if (QFile::rename(playerPath_, aside))
        qWarning().noquote() << "Tamblor: the table of scores" << QDir::toNativeSeparators(playerPath_)
                             << "is damaged; it is kept as" << QDir::toNativeSeparators(aside)
                             << "and the installed table is used in its place.";
    else
        qWarning().noquote() << "Tamblor: the table of scores" << QDir::toNativeSeparators(playerPath_)
                             << "is damaged and could not be kept aside; the installed table is used,"
                             << "and the next new score replaces it.";
}

} // namespace scores
