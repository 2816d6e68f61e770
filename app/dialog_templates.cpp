// SPDX-License-Identifier: MIT
#include "app/dialog_templates.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>
#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "app/command_ids.h"
#include "app/dialog_placement.h"
#include "core/font_families.h"
#include "core/program_title.h"
#include "core/program_version.h"

namespace zig {
namespace {

// Text put together at compile time, so that the templates stay constant
// tables that point into it.
template <std::size_t Size>
struct JoinedText {
  char chars[Size] = {};
};

constexpr std::size_t kAboutTextLength = std::char_traits<char>::length(kAppTitle) +
                                         std::char_traits<char>::length(" Ver ") +
                                         std::char_traits<char>::length(kProgramVersion);

constexpr JoinedText<kAboutTextLength + 1> JoinAboutText() {
  JoinedText<kAboutTextLength + 1> text;
  std::size_t end = 0;
  for (const char* part : {kAppTitle, " Ver ", kProgramVersion}) {
    for (std::size_t i = 0; part[i] != '\0'; ++i) text.chars[end++] = part[i];
  }
  return text;
}

// "簡易ジグレットパズル Ver 1.8" for version 1.8.
constexpr auto kAboutText = JoinAboutText();

// The blanks before each "：" differ from line to line on purpose; they are
// part of the texts as they have always been shown.
constexpr ControlTemplate kAboutControls[] = {
    {ControlKind::Icon, 0, 6, 27, 18, 20, ":/zigguret/icon.bmp"},
    {ControlKind::Text, 0, 3, 6, 94, 8, kAboutText.chars},
    {ControlKind::DefaultButton, IDOK, 48, 36, 32, 14, "OK"},
};

constexpr ControlTemplate kSizeControls[] = {
    {ControlKind::Text, 0, 6, 8, 54, 10, QT_TRANSLATE_NOOP("Dialog", "ｻｲｽﾞ入力(4～12)")},
    {ControlKind::Edit, IDC_SIZE_EDIT, 62, 4, 17, 12, ""},
    {ControlKind::DefaultButton, IDOK, 11, 24, 26, 14, "OK"},
    {ControlKind::Button, IDCANCEL, 47, 24, 26, 14, QT_TRANSLATE_NOOP("Dialog", "ｷｬﾝｾﾙ")},
};

constexpr ControlTemplate kRulesControls[] = {
    {ControlKind::DefaultButton, IDOK, 126, 129, 39, 14, "OK"},
    {ControlKind::Text, 0, 3, 3, 132, 9,
     QT_TRANSLATE_NOOP("Dialog", "各マスには階数の違うビルが建っています．")},
    {ControlKind::Text, 0, 3, 15, 168, 24,
     QT_TRANSLATE_NOOP("Dialog",
                       "各方向からの矢印及び数字はその方向から見えるビルの数をあらわしており，その"
                       "数をヒントにどこに"
                       "何階のビルが建っているかをすべて回答することが目的です．")},
    {ControlKind::Text, 0, 3, 45, 138, 9,
     QT_TRANSLATE_NOOP("Dialog", "ただし，以下の条件を満たさないといけません．")},
    {ControlKind::Text, 0, 6, 57, 156, 15,
     QT_TRANSLATE_NOOP("Dialog", "・縦，横各列において１つの列の中に同じ階のビルはありません．")},
    {ControlKind::Text, 0, 6, 75, 153, 24,
     QT_TRANSLATE_NOOP("Dialog",
                       "・建っているビルの階は１階から敷地のマス数分の高さまでのビルとなります．（"
                       "６＊６の敷地の場合"
                       "，縦横各列に１階～６階のビルが建っています）")},
    {ControlKind::Picture, 0, 9, 105, 110, 51, ":/zigguret/rule_example.bmp"},
};

constexpr ControlTemplate kCreateHelpControls[] = {
    {ControlKind::DefaultButton, IDOK, 64, 66, 36, 14, "OK"},
    {ControlKind::Text, 0, 3, 3, 162, 9,
     QT_TRANSLATE_NOOP("Dialog", "マウス左クリック ：外側から見えるビル数をセットします．")},
    {ControlKind::Text, 0, 3, 15, 147, 9,
     QT_TRANSLATE_NOOP("Dialog", "マウス右クリック ：セットしたビル数をクリアします．")},
    {ControlKind::Text, 0, 3, 27, 147, 9,
     QT_TRANSLATE_NOOP("Dialog", "数字バークリック：セットするビル数を選択します．")},
    {ControlKind::Text, 0, 3, 39, 150, 9,
     QT_TRANSLATE_NOOP("Dialog", "「全クリア」　　　　：全てのビル数をクリアします．")},
    {ControlKind::Text, 0, 3, 51, 144, 9,
     QT_TRANSLATE_NOOP("Dialog", "「解答モードへ」　：解答モードへ移行します．")},
};

constexpr ControlTemplate kAnswerHelpControls[] = {
    {ControlKind::DefaultButton, IDOK, 61, 87, 33, 14, "OK"},
    {ControlKind::Text, 0, 3, 3, 144, 8,
     QT_TRANSLATE_NOOP("Dialog", "マウス左クリック：フィールドにビルをセットします．")},
    {ControlKind::Text, 0, 3, 15, 138, 8,
     QT_TRANSLATE_NOOP("Dialog", "マウス右クリック：セットしたビルをクリアします．")},
    {ControlKind::Text, 0, 3, 27, 141, 8,
     QT_TRANSLATE_NOOP("Dialog", "数字バークリック：セットするビルを選択します．")},
    {ControlKind::Text, 0, 3, 39, 141, 8,
     QT_TRANSLATE_NOOP("Dialog", "「一つ戻る」   　　：セットしたビルを一つ戻します．")},
    {ControlKind::Text, 0, 3, 51, 156, 8,
     QT_TRANSLATE_NOOP("Dialog", "「最初に戻る」  　：解答モードの初期状態に戻ります．")},
    {ControlKind::Text, 0, 3, 63, 120, 8,
     QT_TRANSLATE_NOOP("Dialog", "「自動解答」  　　：自動解答を行います．")},
    {ControlKind::Text, 0, 3, 75, 129, 8,
     QT_TRANSLATE_NOOP("Dialog", "「作製モードへ」 ：作製モードへ移行します．")},
};

constexpr DialogTemplate kTemplates[] = {
    {IDD_ABOUTBOX, QT_TRANSLATE_NOOP("Dialog", "ﾊﾞｰｼﾞｮﾝ情報"), 103, 55, kAboutControls},
    {IDD_BOARD_SIZE, QT_TRANSLATE_NOOP("Dialog", "サイズ変更"), 86, 43, kSizeControls},
    {IDD_RULES, QT_TRANSLATE_NOOP("Dialog", "ルール説明"), 171, 163, kRulesControls},
    {IDD_HELP_CREATE, QT_TRANSLATE_NOOP("Dialog", "操作説明(作成時)"), 165, 81,
     kCreateHelpControls},
    {IDD_HELP_ANSWER, QT_TRANSLATE_NOOP("Dialog", "操作説明(解答時)"), 159, 105,
     kAnswerHelpControls},
};

// A template's text in the language shown; the version line keeps its
// number and takes the translated title.
QString DialogText(const char* text) {
  if (text == kAboutText.chars) {
    return QCoreApplication::translate("Title", kAppTitle) + QStringLiteral(" Ver ") +
           QString::fromUtf8(kProgramVersion);
  }
  return QCoreApplication::translate("Dialog", text);
}

QWidget* MakeControl(const ControlTemplate& control, const DialogUnits& units, QDialog& dialog) {
  const QString text = DialogText(control.text);
  const QRect rect = units.ToPixels(control.x, control.y, control.width, control.height);
  QWidget* widget = nullptr;
  switch (control.kind) {
    case ControlKind::Text: {
      auto* label = new QLabel(text, &dialog);
      label->setTextFormat(Qt::PlainText);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      // The fonts at hand set Japanese a little wider than the texts were
      // laid out for: a one-line text grows to the right rather than wrap
      // into a line nobody sees, and a longer text gets the lines it needs.
      QRect fitted = rect;
      const int lineHeight = label->fontMetrics().height();
      if (2 * rect.height() < 3 * lineHeight) {
        fitted.setWidth(std::max(rect.width(), label->fontMetrics().horizontalAdvance(text)));
      } else {
        label->setWordWrap(true);
        fitted.setHeight(std::max(rect.height(), label->heightForWidth(rect.width())));
      }
      label->setGeometry(fitted);
      return label;
    }
    case ControlKind::Edit:
      widget = new QLineEdit(text, &dialog);
      break;
    case ControlKind::DefaultButton:
    case ControlKind::Button: {
      auto* button = new QPushButton(text, &dialog);
      const bool isDefault = control.kind == ControlKind::DefaultButton;
      button->setDefault(isDefault);
      button->setAutoDefault(isDefault);
      if (control.id == IDOK)
        QObject::connect(button, &QPushButton::clicked, &dialog, &QDialog::accept);
      if (control.id == IDCANCEL) {
        QObject::connect(button, &QPushButton::clicked, &dialog, &QDialog::reject);
      }
      widget = button;
      break;
    }
    case ControlKind::Icon:
    case ControlKind::Picture: {
      // Images keep their own size whatever the control's: only the top left
      // corner comes from the template.
      auto* label = new QLabel(&dialog);
      const QPixmap pixmap(text);
      label->setPixmap(pixmap);
      label->setGeometry(QRect(rect.topLeft(), pixmap.isNull() ? rect.size() : pixmap.size()));
      return label;
    }
  }
  widget->setGeometry(rect);
  return widget;
}

}  // namespace

const DialogTemplate& FindDialogTemplate(int id) {
  for (const DialogTemplate& dialog : kTemplates) {
    if (dialog.id == id) return dialog;
  }
  std::abort();
}

QFont DialogFont() {
  QFont font(QString::fromUtf8(kProportionalGothicFontFamily));
  font.setPointSize(9);
  return font;
}

DialogUnits::DialogUnits(const QFont& font) {
  // The average width is taken over the Latin letters, rounded to the
  // nearest pixel: the fonts' own average is pulled down by narrow glyphs
  // and leaves the Japanese texts no room.
  const QFontMetrics metrics(font);
  const int letters = metrics.horizontalAdvance(
      QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"));
  baseWidth_ = (letters / 26 + 1) / 2;
  baseHeight_ = metrics.height();
}

QRect DialogUnits::ToPixels(int x, int y, int width, int height) const {
  const int left = ToPixelsX(x);
  const int top = ToPixelsY(y);
  return QRect(left, top, ToPixelsX(x + width) - left, ToPixelsY(y + height) - top);
}

TemplateDialog::TemplateDialog(int templateId, QWidget* parent)
    : QDialog(parent), template_(FindDialogTemplate(templateId)) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setWindowTitle(QCoreApplication::translate("Dialog", template_.title));
  setModal(true);
  setFont(DialogFont());
  const DialogUnits units(font());
  setFixedSize(units.ToPixelsX(template_.width), units.ToPixelsY(template_.height));
  for (const ControlTemplate& control : template_.controls) {
    controls_.emplace_back(control.id, MakeControl(control, units, *this));
  }
}

void TemplateDialog::showEvent(QShowEvent* event) {
  // The window exists but is not on screen yet: placed now, it never shows
  // anywhere else first.
  if (!event->spontaneous()) CentreOverOwner(*this);
  QDialog::showEvent(event);
}

QWidget* TemplateDialog::Control(int id) const {
  for (const auto& [controlId, widget] : controls_) {
    if (controlId == id && id != 0) return widget;
  }
  return nullptr;
}

}  // namespace zig
