// What a memo takes from a paste or a drop: plain text only, never more than its limit, and
// nothing at all without data.
#include "platform/Controls.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <cctype>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace bf;

namespace {

// The memo with its paste rule reachable, as a middle click or a drop reaches it.
class OpenMemo : public Memo {
public:
    using Memo::canInsertFromMimeData;
    using Memo::insertFromMimeData;
    using Memo::Memo;
};

// The data is made by a function because a QMimeData cannot be copied as a test parameter; each
// run gets a fresh object and owns it.
struct PasteCase {
    const char* name;
    std::function<QMimeData*()> data; // nullptr: nobody owns the selection
    bool accepted;
    QString expected; // the memo's text after the paste at its end
};

void PrintTo(const PasteCase& c, std::ostream* os) {
    *os << c.name;
}

const QString Before = QStringLiteral("Сказано");
// The letter is one UTF-16 unit, so the size is exactly three times the limit.
const QString Huge(3 * Memo::PasteLimit, u'ж');

// The caller takes ownership of the returned object.
QMimeData* withText(const QString& text) {
    auto* data = new QMimeData;
    data->setText(text);
    return data;
}

class MemoPaste : public ::testing::TestWithParam<PasteCase> {};

TEST_P(MemoPaste, TakesOnlyBoundedPlainText) {
    OpenMemo memo(Before, nullptr);
    // Text goes in at the cursor, and the expected texts have the paste after the old text.
    memo.moveCursor(QTextCursor::End);
    // In the "nothing" case this holds null, which both memo methods are then given.
    std::unique_ptr<QMimeData> data(GetParam().data());
    EXPECT_EQ(memo.canInsertFromMimeData(data.get()), GetParam().accepted);
    // Called even when the memo has just declined the data, so the insertion itself must also
    // leave the text alone.
    memo.insertFromMimeData(data.get());
    EXPECT_EQ(memo.toPlainText(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, MemoPaste,
    ::testing::Values(PasteCase{"nothing", [] { return nullptr; }, false, Before},
                      PasteCase{"empty data", [] { return new QMimeData; }, false, Before},
                      PasteCase{"text", [] { return withText(QStringLiteral(", вставлено")); },
                                true, QStringLiteral("Сказано, вставлено")},
                      PasteCase{"an image",
                                [] {
                                    auto* data = new QMimeData;
                                    QImage image(4, 4, QImage::Format_RGB32);
                                    image.fill(Qt::red);
                                    data->setImageData(image);
                                    return data;
                                },
                                false, Before},
                      PasteCase{"html keeps only its text",
                                [] {
                                    // Both forms are offered with different words, so the result
                                    // shows which was taken: the plain text, not the words of the
                                    // HTML.
                                    auto* data = new QMimeData;
                                    data->setHtml(QStringLiteral("<b>жирно</b>"));
                                    data->setText(QStringLiteral(" просто"));
                                    return data;
                                },
                                true, QStringLiteral("Сказано просто")},
                      PasteCase{"a huge text up to the limit", [] { return withText(Huge); }, true,
                                Before + Huge.left(Memo::PasteLimit - Before.size())},
                      PasteCase{
                          "no half surrogate pair at the limit",
                          [] {
                              // The old text and the letters fill the memo to one unit below the
                              // limit. The emoji needs two UTF-16 units, so cutting at the limit
                              // would keep half of it; it must be dropped whole, leaving the memo
                              // one unit short.
                              return withText(QString(Memo::PasteLimit - Before.size() - 1, u'a') +
                                              QStringLiteral("😀"));
                          },
                          true, Before + QString(Memo::PasteLimit - Before.size() - 1, u'a')}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so "an image" becomes
        // "an_image". The cast below matters because isalnum is undefined for negative char
        // values.
        std::string name = info.param.name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

// The same three-letter paste is tried twice: with no selection there is no room and the size
// stays at the limit, then with everything selected it fits.
TEST(Memo, AFullMemoTakesNoMoreButAPasteMayReplaceTheSelection) {
    OpenMemo memo(QString(Memo::PasteLimit, u'x'), nullptr);
    memo.moveCursor(QTextCursor::End);
    const std::unique_ptr<QMimeData> more(withText(QStringLiteral("ещё")));
    memo.insertFromMimeData(more.get());
    EXPECT_EQ(memo.toPlainText().size(), Memo::PasteLimit);

    // The selected text is about to go, so it must not count against the limit; otherwise this
    // paste would be refused too.
    memo.selectAll();
    memo.insertFromMimeData(more.get());
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("ещё"));
}

// This goes through the public paste() and the real clipboard instead of calling the insertion
// directly, so the limit must hold on that path as well.
TEST(Memo, TheKeyboardPasteFollowsTheSameRule) {
    Memo memo(QString(), nullptr);
    QGuiApplication::clipboard()->setText(Huge);
    memo.paste();
    EXPECT_EQ(memo.toPlainText().size(), Memo::PasteLimit);
    // The clipboard takes ownership in setMimeData, so the test must not delete this object.
    auto* image = new QMimeData;
    image->setImageData(QImage(2, 2, QImage::Format_RGB32));
    QGuiApplication::clipboard()->setMimeData(image);
    // The memo is still full from the first paste; emptied, it can show that the image adds
    // nothing.
    memo.clear();
    memo.paste();
    EXPECT_TRUE(memo.toPlainText().isEmpty());
}

} // namespace
