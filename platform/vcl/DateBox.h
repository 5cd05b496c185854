#pragma once
// Internal to the window layer: the line edit behind every date and time box (the plain
// picker, the data-aware and the grid pack's date edits). Its text follows a mask made from the
// display format, so typed digits fall into place ("03012027" and "03/01/2027" both give
// 03/01/2027; "7/2/26" gives 07/02/2026); Up and Down step the part under the caret, from
// today when the box is empty; Alt+Down or F4 opens a calendar at the box's date (today when
// empty), where the arrows choose a day and Enter takes it. What the clerk typed becomes the
// box's value as soon as it is a whole date, and when the box is left (Commit).
#include <QDateTime>
#include <QLineEdit>
#include <QPointer>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QCalendarWidget;
class QFrame;

namespace vcl::detail {

class DateBox : public QLineEdit {
 public:
  DateBox();
  ~DateBox() override;

  // Qt's display letters: "dd/MM/yyyy", "HH:mm:ss", "dd/MM/yyyy HH:mm:ss".
  void SetFormat(const QString& format);
  // Whether the box may be left empty (no date); a box that may not gets its value back.
  void SetAllowEmpty(bool allow) { allowEmpty_ = allow; }
  // The value as the program sets it: shown at once, no change reported.
  void SetValue(const std::optional<QDateTime>& value);
  const std::optional<QDateTime>& Value() const { return value_; }
  // What the box shows, without the mask's blanks; empty when nothing is typed.
  QString ShownText() const;
  // Puts back a text the clerk typed (after the program showed the record again).
  void SetShownText(const QString& text, int cursor);
  // Takes what is typed as the value (an empty box as no date, or the value it had when it may
  // not be empty). False, with the value kept, when the text is no date.
  bool Commit();
  // The text shown when the box was entered differs from what it shows now.
  bool EditedSinceEnter() const { return text() != textAtEnter_; }
  void OpenCalendar();

  // The clerk changed the value (typing a whole date, the arrows, the calendar, leaving the
  // box); the text changed at all; the calendar closed.
  std::function<void()> OnUserChange;
  std::function<void()> OnTextEdited;
  std::function<void()> OnCalendarClosed;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  struct Section {
    int start;
    int length;
    char kind;  // 'd', 'M', 'y', 'H', 'm', 's'
  };
  std::optional<QDateTime> Parse(const QString& shown, bool& blank) const;
  void Show(const std::optional<QDateTime>& value);
  void Accept(const std::optional<QDateTime>& value);
  const Section* SectionAt(int pos) const;
  void Step(int delta);
  void Separator();
  void TextChanged();

  QString format_;
  std::vector<Section> sections_;
  std::optional<QDateTime> value_;
  bool allowEmpty_ = false;
  QString textAtEnter_;
  bool showing_ = false;
  QPointer<QFrame> calendar_;
};

// "'xx/xx/xxxx' não é uma data válida": what leaving a box that holds no date says.
std::string InvalidDateMessage(const QString& shown);

}  // namespace vcl::detail
