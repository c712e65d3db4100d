// SPDX-License-Identifier: MIT

#include "platform/qt/IsolatedQuote.h"

#include <vector>

namespace platform {

namespace {

constexpr char32_t firstStrongIsolate = 0x2068;
constexpr char32_t popDirectionalIsolate = 0x2069;

std::vector<char32_t> codePoints(QStringView text)
{
    std::vector<char32_t> points;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        points.push_back(pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode());
        i += pair ? 1 : 0;
    }
    return points;
}

bool turnsTheWordsAround(QStringView quoted)
{
    for (const char32_t c : codePoints(quoted)) {
        switch (QChar::direction(c)) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirLRE:
        case QChar::DirLRO:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirPDF:
        case QChar::DirLRI:
        case QChar::DirRLI:
        case QChar::DirFSI:
        case QChar::DirPDI:
            return true;
        default:
            break;
        }
    }
    return false;
}

void append(QString& text, char32_t c, int times = 1)
{
    for (int i = 0; i < times; ++i)
        text += QChar::fromUcs4(c);
}

// An isolate ends with its paragraph, so each paragraph of the quoted text gets its own. The
// quoted text's own isolates are closed within ours, and a closing one that it did not open,
// which would close ours, is left out.
QString isolated(QStringView quoted)
{
    QString result;
    append(result, firstStrongIsolate);
    int open = 0; // isolates the quoted text opened
    for (const char32_t c : codePoints(quoted)) {
        switch (QChar::direction(c)) {
        case QChar::DirB:
            append(result, popDirectionalIsolate, open + 1);
            append(result, c);
            append(result, firstStrongIsolate);
            open = 0;
            continue;
        case QChar::DirLRI:
        case QChar::DirRLI:
        case QChar::DirFSI:
            ++open;
            break;
        case QChar::DirPDI:
            if (open == 0)
                continue;
            --open;
            break;
        default:
            break;
        }
        append(result, c);
    }
    append(result, popDirectionalIsolate, open + 1);
    return result;
}

} // namespace

QString withQuoteIsolated(const QString& text)
{
    const qsizetype opening = text.indexOf(u'"');
    const qsizetype closing = text.lastIndexOf(u'"');
    if (opening < 0 || closing <= opening)
        return text;
    const QStringView quoted = QStringView(text).mid(opening + 1, closing - opening - 1);
    if (!turnsTheWordsAround(quoted))
        return text;
    return text.left(opening + 1) + isolated(quoted) + text.mid(closing);
}

} // namespace platform
