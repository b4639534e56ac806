// The panel under the grid that offers, for the current row, up to five
// translations of rows whose English text is the same or similar, with the
// similarity and the English text's differences from the current one
// marked. Alt+1 to Alt+5, or a double click, puts one into the current
// translation as one undoable step.
//
// The similarity index is built on a thread of its own whenever the English
// texts may have changed (a load of the reference, a reload, a new folder;
// not a language choice), over a copy of them taken on the window's thread; until it is ready the
// panel says so, and the window never waits for it. A build that fails
// (out of memory, say) is told as an error, and the panel says it has
// nothing to offer until the next build. Lookups run on the window's thread
// against the live table.
#pragma once

#include "data/suggestions/SuggestionIndex.h"

#include <QList>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class QAction;
class QGridLayout;
class QLabel;
class QTimer;

namespace torvel::data { class Workspace; }
namespace torvel::platform { class TextCodec; }

namespace torvel::ui {

class TranslationGrid;
class TranslationModel;
class UndoHistory;

class SuggestionsPanel : public QWidget {
    Q_OBJECT
public:
    // How long after the last edit the suggestions are looked up again, in
    // milliseconds; a move to another row looks them up at once.
    static constexpr int editsPause = 300;

    SuggestionsPanel(const data::Workspace& workspace, TranslationModel& model,
                     UndoHistory& history, TranslationGrid& grid, QWidget* parent = nullptr);
    ~SuggestionsPanel() override;

    // View > Suggestions: shows and hides the panel (checked: shown).
    QAction* toggleAction() const { return toggle_; }
    // Use Suggestion 1 to 5 (Alt+1 to Alt+5), for the window to own.
    const QList<QAction*>& useActions() const { return use_; }
    // Whether the index of the current table is built.
    bool isReady() const { return index_ != nullptr; }
    // Whether an index is being built: none is before a language is chosen.
    bool isBuilding() const { return !index_ && indexedReference_ && failure_.isEmpty(); }
    // How many builds of the index were started: one per reference read
    // with a language chosen.
    std::uint64_t builds() const { return builds_; }
    // What the panel offers for the current row now.
    const std::vector<data::Suggestion>& suggestions() const { return suggestions_; }

    // Puts suggestion `number` (from 0) into the current translation.
    void useSuggestion(int number);

    // How the index is built, on the builder's thread: SuggestionIndex::build
    // unless a test puts something else in its place. Taken by the next build.
    using Builder = std::function<std::optional<data::SuggestionIndex>(data::SuggestionIndex::Source source,
                                                                       std::stop_token stop)>;
    void setBuilder(Builder builder) { build_ = std::move(builder); }

signals:
    // The index could not be built: what failed, in words for an error box.
    void failed(const QString& message);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createActions();
    void rebuild();
    // The builder reads the table a reset is about to change.
    void stopBuildBeforeReset();
    void indexBuilt(std::uint64_t generation, std::shared_ptr<const data::SuggestionIndex> index);
    void buildFailed(std::uint64_t generation, const std::string& reason);
    // Looks up the current row once the events of this turn are handled, so
    // a batch of edits costs one lookup.
    void refreshSoon();
    void refresh();
    void showSuggestions();
    QString highlighted(std::size_t row, const data::Suggestion& suggestion) const;

    const data::Workspace& workspace_;
    TranslationModel& model_;
    UndoHistory& history_;
    TranslationGrid& grid_;
    QAction* toggle_ = nullptr;
    QList<QAction*> use_;
    QLabel* status_ = nullptr;
    QGridLayout* rows_ = nullptr;
    QList<QLabel*> cells_;  // four per suggestion: key, per cent, English, translation
    QTimer* refreshTimer_ = nullptr;
    QTimer* editsTimer_ = nullptr;
    std::vector<data::Suggestion> suggestions_;
    std::shared_ptr<const data::SuggestionIndex> index_;
    std::uint64_t generation_ = 0;
    std::uint64_t builds_ = 0;
    // The reference the index is built, or being built, for: a language
    // choice leaves the English texts, and so the index, as they were.
    std::optional<std::uint64_t> indexedReference_;
    // Why the index of the current table could not be built; empty while
    // it is being built or once it is.
    QString failure_;
    Builder build_ = [](data::SuggestionIndex::Source source, std::stop_token stop) {
        return data::SuggestionIndex::build(source, stop);
    };
    // Last, so it stops and joins first when the panel goes.
    std::jthread builder_;
};

}  // namespace torvel::ui
