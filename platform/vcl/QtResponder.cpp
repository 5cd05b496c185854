// The responder of a real session: every modal step is a Qt dialog or a local event loop.
#include <algorithm>
#include <optional>

#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <cstdio>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPointer>
#include <QPushButton>
#include <QHeaderView>
#include <QTimer>
#include <QTreeView>

#include "platform/vcl/Dialogs.h"
#include "platform/vcl/PrintPreview.h"
#include "platform/vcl/QtPeer.h"

namespace vcl {
namespace {

using detail::Q;
using detail::S;

const char* ButtonCaption(TMsgDlgBtn b) {
  switch (b) {
    case mbYes:
      return "&Sim";
    case mbNo:
      return "&Não";
    case mbOK:
      return "OK";
    case mbCancel:
      return "Cancelar";
    case mbAbort:
      return "&Anular";
    case mbRetry:
      return "&Repetir";
    case mbIgnore:
      return "&Ignorar";
    case mbAll:
      return "&Todos";
    case mbNoToAll:
      return "N&ão para todos";
    case mbYesToAll:
      return "Sim para &todos";
    case mbHelp:
      return "A&juda";
    case mbClose:
      return "&Fechar";
  }
  return "";
}

// Qt writes the sizes and dates of its file list in the machine's locale, whatever the
// program's; these are written in the program's (Brazilian) form instead.
class ListaArquivosNoLocal : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;
  QVariant data(const QModelIndex& index, int role) const override {
    auto* arquivos = qobject_cast<QFileSystemModel*>(sourceModel());
    if (role == Qt::DisplayRole && arquivos) {
      const QModelIndex origem = mapToSource(index);
      if (index.column() == 3)
        return QLocale().toString(arquivos->lastModified(origem), QLocale::ShortFormat);
      if (index.column() == 1 && !arquivos->isDir(origem))
        return QLocale().formattedDataSize(arquivos->size(origem));
    }
    return QIdentityProxyModel::data(index, role);
  }
};

// The chosen path, empty when cancelled.
QString Escolhe(QFileDialog& dlg) {
  detail::PrepareFileDialog(dlg);
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return {};
  return dlg.selectedFiles().first();
}

// Qt file filters from Delphi's "Text|*.txt|All|*.*".
QString ToQtFilter(const std::string& filter) {
  QStringList parts = Q(filter).split('|');
  QStringList out;
  for (int i = 0; i + 1 < parts.size(); i += 2)
    out << parts[i] + " (" + QString(parts[i + 1]).replace(';', ' ') + ")";
  return out.join(";;");
}

class QtResponderImpl : public TResponder {
 public:
  DialogReply Ask(const DialogRequest& r) override {
    detail::EnsureQtApplication();
    RefuseWithoutScreen(KindName(r.kind) + " \"" + r.text + "\"");
    DialogReply reply;
    switch (r.kind) {
      case DialogKind::InputBox: {
        std::unique_ptr<QInputDialog> dlg = detail::BuildInputDialog(r);
        dlg->exec();
        return detail::InputDialogReply(*dlg, r);
      }
      case DialogKind::OpenFile:
      case DialogKind::SaveFile: {
        QString dir = Q(r.initialDir.empty() ? r.value : r.initialDir + "/" + r.value);
        QFileDialog::Options opts;
        if (r.kind == DialogKind::SaveFile && !r.overwritePrompt)
          opts |= QFileDialog::DontConfirmOverwrite;
        QString filters = ToQtFilter(r.filter);
        QStringList entries = filters.split(";;");
        QString selected = r.filterIndex >= 1 && r.filterIndex <= entries.size()
                                ? entries[r.filterIndex - 1]
                                : QString();
        QFileDialog dlg(nullptr, Q(r.caption), dir, filters);
        dlg.setOptions(opts);
        if (r.kind == DialogKind::OpenFile) {
          dlg.setAcceptMode(QFileDialog::AcceptOpen);
          dlg.setFileMode(QFileDialog::ExistingFile);
        } else {
          dlg.setAcceptMode(QFileDialog::AcceptSave);
          dlg.setFileMode(QFileDialog::AnyFile);
        }
        if (!selected.isEmpty()) dlg.selectNameFilter(selected);
        QString name = Escolhe(dlg);
        reply.result = name.isEmpty() ? mrCancel : mrOk;
        reply.value = S(name);
        reply.filterIndex = static_cast<int>(entries.indexOf(dlg.selectedNameFilter())) + 1;
        return reply;
      }
      case DialogKind::SelectFolder: {
        QFileDialog dlg(nullptr, Q(r.caption), Q(r.value.empty() ? r.initialDir : r.value));
        dlg.setFileMode(QFileDialog::Directory);
        dlg.setOption(QFileDialog::ShowDirsOnly);
        QString dir = Escolhe(dlg);
        reply.result = dir.isEmpty() ? mrCancel : mrOk;
        reply.value = S(dir);
        return reply;
      }
      case DialogKind::Print: {
        QPrinter printer;
        printer.setCopyCount(r.copies);
        QPrintDialog dlg(&printer);
        dlg.setOption(QAbstractPrintDialog::PrintToFile, r.printToFile);
        reply.result = dlg.exec() == QDialog::Accepted ? mrOk : mrCancel;
        reply.copies = printer.copyCount();
        if (r.printToFile) reply.value = S(printer.outputFileName());
        return reply;
      }
      case DialogKind::PrinterSetup: {
        // The print component's printer set-up: the text printer's dialog, with the preview
        // choice only when asked for.
        print::TPrinterSetup setup{r.value, r.copies, r.checked, ""};
        reply.result = ExecutePrinterSetup(setup, !r.checkText.empty()) ? mrOk : mrCancel;
        reply.value = setup.Impressora;
        reply.copies = setup.Copias;
        reply.checked = setup.Preview;
        return reply;
      }
      default:
        return AskMessage(r);
    }
  }

  void RunModal(TForm& form) override {
    RefuseWithoutScreen("ShowModal of " + form.ClassName() + " '" + form.Name() + "'");
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(20);
    // Gone with the form: a form freed during its own modal show ends the show.
    QPointer<QWidget> window = form.Peer()->widget.data();
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
      if (!window) {
        loop.quit();
        return;
      }
      if (form.ModalResult() == mrNone) return;
      detail::Dispatch(&form, [&] {
        if (form.CloseModal()) loop.quit();
      });
    });
    poll.start();
    loop.exec();
  }

 private:
  // Nobody can answer a dialog on the offscreen platform: fail instead of waiting forever.
  static void RefuseWithoutScreen(const std::string& what) {
    if (QGuiApplication::platformName() != "offscreen") return;
    std::string message = "no responder installed for " + what;
    std::fprintf(stderr, "%s\n", message.c_str());
    throw EScriptFailure(message);
  }

  static DialogReply AskMessage(const DialogRequest& r) {
    std::unique_ptr<QMessageBox> box = detail::BuildMessageBox(r);
    box->exec();
    return detail::MessageBoxReply(*box, r);
  }
};

}  // namespace

std::unique_ptr<TResponder> MakeQtResponder() {
  return std::make_unique<QtResponderImpl>();
}

namespace detail {

std::unique_ptr<QMessageBox> BuildMessageBox(const DialogRequest& r) {
  auto box = std::make_unique<QMessageBox>();
  box->setWindowTitle(Q(r.caption));
  box->setText(Q(r.text));
  switch (r.type) {
    case mtWarning:
      box->setIcon(QMessageBox::Warning);
      break;
    case mtError:
      box->setIcon(QMessageBox::Critical);
      break;
    case mtInformation:
      box->setIcon(QMessageBox::Information);
      break;
    case mtConfirmation:
      box->setIcon(QMessageBox::Question);
      break;
    case mtCustom:
      break;
  }
  if (!r.checkText.empty()) {
    auto* check = new QCheckBox(Q(r.checkText));
    check->setChecked(r.checked);
    box->setCheckBox(check);
  }
  auto has = [&](TMsgDlgBtn b) {
    return std::find(r.buttons.begin(), r.buttons.end(), b) != r.buttons.end();
  };
  // Esc answers as it does on the desktop: a message dialog's Cancel, else its No, else its OK;
  // a message box's Cancel, or its OK when that is its only button.
  std::optional<TMsgDlgBtn> escape;
  if (has(mbCancel))
    escape = mbCancel;
  else if (r.kind != DialogKind::MessageBox && has(mbNo))
    escape = mbNo;
  else if (has(mbOK) && (r.kind != DialogKind::MessageBox || r.buttons.size() == 1))
    escape = mbOK;
  for (TMsgDlgBtn b : r.buttons) {
    QMessageBox::ButtonRole role = (b == mbCancel || b == mbNo || b == mbAbort)
                                       ? QMessageBox::RejectRole
                                       : QMessageBox::AcceptRole;
    QPushButton* pb = box->addButton(ButtonCaption(b), role);
    pb->setProperty("vclButton", static_cast<int>(b));
    if (b == r.defaultButton) box->setDefaultButton(pb);
    if (escape && b == *escape) box->setEscapeButton(pb);
  }
  return box;
}

DialogReply MessageBoxReply(const QMessageBox& box, const DialogRequest& r) {
  DialogReply reply;
  reply.result = mrCancel;
  reply.checked = box.checkBox() ? box.checkBox()->isChecked() : r.checked;
  if (QAbstractButton* clicked = box.clickedButton()) {
    const QVariant b = clicked->property("vclButton");
    if (b.isValid()) reply.result = ModalResultOf(static_cast<TMsgDlgBtn>(b.toInt()));
  }
  return reply;
}

std::unique_ptr<QInputDialog> BuildInputDialog(const DialogRequest& r) {
  auto dlg = std::make_unique<QInputDialog>();
  dlg->setInputMode(QInputDialog::TextInput);
  dlg->setWindowTitle(Q(r.caption));
  dlg->setLabelText(Q(r.text));
  dlg->setTextValue(Q(r.value));
  dlg->setOkButtonText("OK");
  dlg->setCancelButtonText("Cancelar");
  return dlg;
}

DialogReply InputDialogReply(const QInputDialog& dlg, const DialogRequest& r) {
  DialogReply reply;
  const bool ok = dlg.result() == QDialog::Accepted;
  reply.result = ok ? mrOk : mrCancel;
  reply.value = ok ? S(dlg.textValue()) : r.value;
  return reply;
}
void PrepareFileDialog(QFileDialog& dialog) {
  dialog.setProxyModel(new ListaArquivosNoLocal(&dialog));
  // The size, type and date columns as wide as their titles and the folder's values need
  // (Qt leaves "Data de modificação" and the dates cut); the name takes the rest.
  auto* lista = dialog.findChild<QTreeView*>("treeView");
  auto* arquivos = dialog.findChild<QFileSystemModel*>();
  if (!lista || !arquivos) return;
  auto ajusta = [lista] {
    int outras = 0;
    for (int coluna = 1; coluna < lista->header()->count(); ++coluna)
      if (!lista->isColumnHidden(coluna)) {
        lista->resizeColumnToContents(coluna);
        outras += lista->header()->sectionSize(coluna);
      }
    const QAbstractItemView* vista = lista;
    lista->header()->resizeSection(
        0, std::max({lista->viewport()->width() - outras, vista->sizeHintForColumn(0),
                     lista->header()->sectionSizeHint(0)}));
  };
  QObject::connect(arquivos, &QFileSystemModel::directoryLoaded, lista, ajusta,
                   Qt::QueuedConnection);
  QObject::connect(&dialog, &QFileDialog::directoryEntered, lista, ajusta, Qt::QueuedConnection);
  QTimer::singleShot(0, lista, ajusta);
}
}  // namespace detail

}  // namespace vcl
