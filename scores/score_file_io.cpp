// Reading and writing the score file with Qt's files.
#include "scores/score_file_io.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace scores {

// Moves the table of scores between memory and disk, leaving the text format to ParseScoreTable
// and FormatScoreTable. Loading assigns the table only once the file is open, and saving reports
// its outcome in a SaveResult.
QString ScoreFilePath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("scores.dat"));
}

bool LoadScoreTable(const QString &path, ScoreTable &table)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    table = ParseScoreTable(file.readAll().toStdString());
    return true;
}

SaveResult SaveScoreTable(const QString &path, const ScoreTable &table)
{
    const std::string shownPath = QDir::toNativeSeparators(path).toStdString();
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        const std::string bytes = FormatScoreTable(table);
        file.write(bytes.data(), qint64(bytes.size()));
        // The result of write needs no check of its own: after a failed write, commit fails too
        // and the old file stays.
        if (file.commit())
            return {true, shownPath, {}};
    }
    return {false, shownPath, file.errorString().toStdString()};
}

} // namespace scores
