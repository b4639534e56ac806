// The translations as the translators leave them in translations/*.ts:
// each one finished, with the placeholders of its English text (%1 ... %9,
// each as often) and an access key where the English text has one.
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Parses each catalog into a flat list of messages and compares every translation with its own
// source text. readCatalog walks the XML once and gives each message the last context name read;
// placeholders and accessKeys reduce a text to values that compare without knowing the language.
// The checks on a message are non-fatal, so one run reports the faulty messages of both catalogs.
struct Message {
    QString context;
    QString source;
    QString translation;
    QString type;  // "unfinished", "vanished", "obsolete" or none
};

std::vector<Message> readCatalog(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    std::vector<Message> messages;
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            messages.push_back({context, {}, {}, {}});
        } else if (xml.name() == u"source") {
            messages.back().source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.name() == u"translation") {
            // Read before the text, because readElementText moves on to the end tag, which has no
            // attributes. A missing attribute gives an empty string, the value the test takes as
            // finished.
            messages.back().type = xml.attributes().value(QStringLiteral("type")).toString();
            messages.back().translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

QStringList placeholders(const QString& text) {
    static const QRegularExpression number(QStringLiteral("%[1-9]"));
    QStringList found;
    for (const QRegularExpressionMatch& match : number.globalMatch(text)) found << match.captured();
    // Sorted so that a translation may reorder them: "%2 of %1" gives %1, %2 like its source,
    // while a repeated %1 stays in the list twice.
    found.sort();
    return found;
}

int accessKeys(const QString& text) {
    int keys = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') continue;
        // Steps over the second half of an escaped ampersand, so "Save && &Close" counts one key.
        if (text[i + 1] == u'&') ++i;
        else if (!text[i + 1].isSpace() && text[i + 1] != u')') ++keys;
    }
    return keys;
}

TEST(TranslationCatalog, EveryMessageIsTranslatedWithItsPlaceholdersAndAccessKey) {
    for (const char* language : {"fr", "de"}) {
        const QString path = QStringLiteral(TORVEL_TS_DIR "/torvel_%1.ts").arg(QLatin1String(language));
        const std::vector<Message> messages = readCatalog(path);
        // A file that did not open gives an empty list, over which the loop below would pass
        // without checking anything.
        EXPECT_GT(messages.size(), 200u) << path.toStdString();
        for (const Message& one : messages) {
            SCOPED_TRACE(std::string(language) + " " + one.context.toStdString() + ": " + one.source.toStdString());
            EXPECT_EQ(one.type, QString());
            EXPECT_FALSE(one.translation.isEmpty());
            EXPECT_EQ(placeholders(one.translation), placeholders(one.source));
            EXPECT_EQ(accessKeys(one.translation), accessKeys(one.source));
        }
    }
}

}  // namespace
