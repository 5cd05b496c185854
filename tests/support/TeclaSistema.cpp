#include "tests/support/TeclaSistema.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QWidget>

#include <vector>

#include "platform/vcl/QtPeer.h"
#include "platform/vcl/Simulate.h"

namespace testsupport {

namespace {

QWidget* Ativa(vcl::TForm& form) {
  QWidget* janela = form.Peer()->widget;
  if (!janela->isVisible()) janela->show();
  janela->activateWindow();
  QApplication::processEvents();
  // Without a window manager a window shown again is not always made active by the request.
  if (QApplication::activeWindow() != janela) QApplication::setActiveWindow(janela);
  QWidget* foco = QApplication::focusWidget();
  return foco && janela->isAncestorOf(foco) ? foco : janela;
}

void Tecla(QWidget* w, vcl::Word key, vcl::TShiftState shift) {
  QTest::keyClick(w, static_cast<Qt::Key>(vcl::detail::ToQtKey(key)),
                  vcl::detail::ToModifiers(shift));
  QApplication::processEvents();
}

std::vector<std::string>* g_textos = nullptr;
QtMessageHandler g_anterior = nullptr;

void Guarda(QtMsgType, const QMessageLogContext&, const QString& texto) {
  // What only a session without a desktop prints.
  if (texto.contains("XDG_RUNTIME_DIR") || texto.startsWith("This plugin does not support"))
    return;
  if (g_textos) g_textos->push_back(texto.toStdString());
}

}  // namespace

void TeclaDoSistema(vcl::TForm& form, vcl::Word key, vcl::TShiftState shift) {
  Tecla(Ativa(form), key, shift);
}

void TeclaDoSistema(vcl::TWinControl* alvo, vcl::Word key, vcl::TShiftState shift) {
  vcl::TForm* form = vcl::GetParentForm(alvo);
  Ativa(*form);
  if (alvo->CanFocus()) alvo->SetFocus();
  QApplication::processEvents();
  Tecla(Ativa(*form), key, shift);
}

void DigitaDoSistema(vcl::TWinControl* alvo, const std::string& texto) {
  vcl::TForm* form = vcl::GetParentForm(alvo);
  Ativa(*form);
  if (alvo->CanFocus()) alvo->SetFocus();
  QApplication::processEvents();
  QTest::keyClicks(Ativa(*form), QString::fromStdString(texto));
  QApplication::processEvents();
}

void CelulaAtual(vcl::TcxGrid* grade, int linha, int coluna) {
  TeclaDoSistema(grade, vcl::VK_HOME);
  auto* tabela = qobject_cast<QAbstractItemView*>(grade->Peer()->widget.data());
  tabela->setCurrentIndex(tabela->model()->index(linha, coluna));
  QApplication::processEvents();
}

std::vector<std::string> MenuDeContexto(vcl::TWinControl* alvo) {
  Ativa(*vcl::GetParentForm(alvo));
  QWidget* w = alvo->Peer()->widget;
  const QPoint ponto(w->width() / 2, w->height() / 2);
  QContextMenuEvent clique(QContextMenuEvent::Mouse, ponto, w->mapToGlobal(ponto));
  QApplication::sendEvent(w, &clique);
  QApplication::processEvents();
  std::vector<std::string> linhas;
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (!menu) return linhas;
  // A separator's own text is drawn beside its line by the desktop's style.
  for (QAction* a : menu->actions())
    if (a->isVisible()) linhas.push_back(a->text().toStdString());
  menu->close();
  QApplication::processEvents();
  return linhas;
}

MensagensQt::MensagensQt() {
  g_textos = new std::vector<std::string>();
  g_anterior = qInstallMessageHandler(Guarda);
}

MensagensQt::~MensagensQt() {
  qInstallMessageHandler(g_anterior);
  delete g_textos;
  g_textos = nullptr;
}

const std::vector<std::string>& MensagensQt::Textos() const {
  return *g_textos;
}

}  // namespace testsupport
