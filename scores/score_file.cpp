// Reading and writing the score file.
#include "scores/score_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QList>
#include <QSaveFile>
#include <QStringDecoder>

#include <optional>

namespace scores {

namespace {

constexpr int LinesPerEntry = 2;

QList<QByteArray> splitLines(const QByteArray &bytes, int wanted)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    while (lines.size() < wanted && start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        QByteArray line = bytes.mid(start, end - start);
        if (line.endsWith('\r'))
            line.chop(1);
        lines.append(line);
        start = end + 1;
    }
    return lines;
}

// A plain decode would drop a U+FEFF at the start of a name, so a name
// beginning with one would lose it at every reload.
QString decodeName(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringConverter::System, QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

std::optional<int> scoreOf(const QByteArray &line)
{
    bool ok = false;
    const int value = line.trimmed().toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

QString ScoreFilePath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("scores.dat"));
}

ScoreTable ParseScoreTable(const QByteArray &bytes)
{
    const QList<QByteArray> lines = splitLines(bytes, TableSize * LinesPerEntry);
    ScoreTable table;
    for (int entry = 0; entry < TableSize; ++entry) {
        // No character takes more than four bytes, so this keeps every name
        // character while a damaged, huge line is never decoded whole.
        const QByteArray name = lines.value(entry * LinesPerEntry).left(MaxNameLength * 4);
        const QByteArray score = lines.value(entry * LinesPerEntry + 1);
        table.ScoreNames.append(SanitizeName(decodeName(name)));
        table.ScoreValues.append(QString::number(scoreOf(score).value_or(0)));
    }
    return table;
}

bool IsWholeScoreFile(const QByteArray &bytes)
{
    const int lineCount = TableSize * LinesPerEntry;
    const QList<QByteArray> lines = splitLines(bytes, lineCount + 1);
    if (lines.size() != lineCount)
        return false;
    for (int entry = 0; entry < TableSize; ++entry) {
        if (!scoreOf(lines.at(entry * LinesPerEntry + 1)))
            return false;
    }
    return true;
}

QByteArray FormatScoreTable(const ScoreTable &table)
{
    QByteArray bytes;
    for (int entry = 0; entry < TableSize; ++entry) {
        bytes += SanitizeName(table.ScoreNames.value(entry)).toLocal8Bit() + "\r\n";
        bytes += QByteArray::number(table.ScoreValues.value(entry).toInt()) + "\r\n";
    }
    return bytes;
}

bool LoadScoreTable(const QString &path, ScoreTable &table)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    table = ParseScoreTable(file.readAll());
    return true;
}

SaveResult SaveScoreTable(const QString &path, const ScoreTable &table)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(FormatScoreTable(table));
        if (file.commit())
            return {true, path, {}};
    }
    return {false, path, file.errorString()};
}

QString SaveWarningText(const SaveResult &result)
{
    return QStringLiteral("The table of scores could not be saved to\n%1\n(%2).\n"
                          "The new entry stays in the table and is saved with the next one.")
        .arg(QDir::toNativeSeparators(result.path), result.reason);
}

} // namespace scores
