#include "platform/vcl/TextFit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>

#include <map>

#include "platform/vcl/QtPeer.h"

namespace vcl {

namespace {

using detail::S;

// Widgets that lay out and scroll their own insides.
bool InsideOwnScroller(const QWidget* w, const QWidget* root) {
  for (const QWidget* p = w->parentWidget(); p && p != root; p = p->parentWidget())
    if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
        qobject_cast<const QTabBar*>(p) || qobject_cast<const QAbstractItemView*>(p) ||
        qobject_cast<const QMenu*>(p))
      return true;
  return false;
}

QString SemAtalho(QString text) {
  text.replace(QLatin1String("&&"), QLatin1String("\x01"));
  text.remove(QLatin1Char('&'));
  text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
  return text;
}

std::string Medida(int need, int have) {
  return " needs " + std::to_string(need) + " px, has " + std::to_string(have);
}

// What the widget's own text needs beyond what it has; empty when it fits.
std::string Falta(const QWidget* w) {
  const QFontMetrics fm(w->font());
  if (auto* l = qobject_cast<const QLabel*>(w)) {
    const QString text = l->text();
    if (text.isEmpty() || !l->pixmap().isNull()) return {};
    const QRect area = l->contentsRect();
    const int flags = static_cast<int>(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
    const QRect need =
        fm.boundingRect(QRect(0, 0, l->wordWrap() ? area.width() : 100000, 100000), flags, text);
    if (need.width() > area.width() + 1)
      return "\"" + S(text) + "\"" + Medida(need.width(), area.width()) + " across";
    if (need.height() > area.height() + 1)
      return "\"" + S(text) + "\"" + Medida(need.height(), area.height()) + " down";
    return {};
  }
  if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
    const QString text = SemAtalho(b->text());
    if (text.isEmpty()) return {};
    int need = fm.horizontalAdvance(text);
    if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
      const QStyle* s = w->style();
      need += s->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w) +
              s->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, w);
    } else {
      auto* t = qobject_cast<const QToolButton*>(w);
      const bool soImagem = t && t->toolButtonStyle() == Qt::ToolButtonIconOnly;
      if (soImagem) return {};
      if (!b->icon().isNull()) need += b->iconSize().width() + 4;
      need += 4;  // the frame on each side
    }
    if (need > b->width()) return "\"" + S(text) + "\"" + Medida(need, b->width());
    return {};
  }
  if (auto* g = qobject_cast<const QGroupBox*>(w)) {
    const QString text = SemAtalho(g->title());
    if (text.isEmpty()) return {};
    const int need = fm.horizontalAdvance(text) + 16;
    if (need > g->width()) return "\"" + S(text) + "\"" + Medida(need, g->width());
    return {};
  }
  if (auto* e = qobject_cast<const QLineEdit*>(w)) {
    const QString text = e->displayText();
    if (text.isEmpty()) return {};
    const int need = fm.horizontalAdvance(text) + 8;
    if (need > e->width()) return "\"" + S(text) + "\"" + Medida(need, e->width());
    return {};
  }
  if (auto* c = qobject_cast<const QComboBox*>(w)) {
    const QString text = c->currentText();
    if (text.isEmpty()) return {};
    const int need = fm.horizontalAdvance(text) + 28;
    if (need > c->width()) return "\"" + S(text) + "\"" + Medida(need, c->width());
    return {};
  }
  return {};
}

}  // namespace

std::vector<std::string> TextsCutOff(const TWinControl& root) {
  QWidget* topo = root.Peer()->widget;
  // Laid out as it is drawn: a window not shown yet has its pending sizes and layouts applied
  // by drawing it once.
  topo->ensurePolished();
  (void)topo->grab();
  std::map<const QWidget*, const TControl*> controles;
  controles[topo] = &root;
  for (TControl* c : AllControls(&root))
    if (c->Peer() && c->Peer()->widget) controles[c->Peer()->widget] = c;
  auto nome = [&](const QWidget* w) {
    for (const QWidget* p = w; p; p = p->parentWidget()) {
      auto it = controles.find(p);
      if (it == controles.end()) continue;
      std::string n = it->second->Name().empty() ? it->second->ClassName() : it->second->Name();
      return p == w ? n : n + " (" + S(QString::fromLatin1(w->metaObject()->className())) + ")";
    }
    return S(QString::fromLatin1(w->metaObject()->className()));
  };
  std::vector<std::string> cortes;
  QList<QWidget*> widgets = topo->findChildren<QWidget*>();
  widgets.prepend(topo);
  for (QWidget* w : widgets) {
    if (w != topo && (!w->isVisibleTo(topo) || InsideOwnScroller(w, topo))) continue;
    const std::string falta = Falta(w);
    if (!falta.empty()) cortes.push_back(nome(w) + ": " + falta);
    // A control placed past the area of the one that holds it.
    auto it = controles.find(w);
    QWidget* pai = w->parentWidget();
    if (w == topo || it == controles.end() || !pai) continue;
    const QRect g = w->geometry();
    if (g.right() > pai->width() || g.bottom() > pai->height())
      cortes.push_back(nome(w) + ": ends at " + std::to_string(g.right() + 1) + "x" +
                       std::to_string(g.bottom() + 1) + ", past " + nome(pai) + " (" +
                       std::to_string(pai->width()) + "x" + std::to_string(pai->height()) + ")");
  }
  return cortes;
}

}  // namespace vcl
