// Qt's standard dialogs speak Portuguese (and write Brazilian dates) when Qt's translations are
// installed.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLibraryInfo>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeView>

#include <cstdlib>

#include "platform/vcl/QtPeer.h"
#include "tests/support/Screenshot.h"

TEST(TraducaoQt, StandardButtonsSpeakPortugueseWhenQtsTranslationIsInstalled) {
  vcl::detail::EnsureQtApplication();
  if (!QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                         "/qtbase_pt_BR.qm"))
    GTEST_SKIP() << "Qt's Portuguese translation is not installed";
  QDialogButtonBox caixa(QDialogButtonBox::Cancel | QDialogButtonBox::Save |
                         QDialogButtonBox::Open);
  EXPECT_EQ(caixa.button(QDialogButtonBox::Cancel)->text().toStdString(), "Cancelar");
  EXPECT_EQ(caixa.button(QDialogButtonBox::Save)->text().toStdString(), "Salvar");
  EXPECT_EQ(caixa.button(QDialogButtonBox::Open)->text().toStdString(), "Abrir");
}

// The file dialog's list: titles in Portuguese and a file's date in the Brazilian form
// (day/month/year), whatever the machine's locale.
TEST(TraducaoQt, TheFileDialogListsInPortugueseWithBrazilianDates) {
  vcl::detail::EnsureQtApplication();
  if (!QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_pt_BR.qm"))
    GTEST_SKIP() << "Qt's Portuguese translation is not installed";
  EXPECT_EQ(QLocale().name().toStdString(), "pt_BR");
  QTemporaryDir pasta;
  ASSERT_TRUE(pasta.isValid());
  const QString caminho = pasta.filePath("remessa.txt");
  {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("0123456789");
  }
  {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2026, 3, 5), QTime(14, 30)),
                              QFileDevice::FileModificationTime));
  }
  QFileDialog dialogo(nullptr, "Abrir", pasta.path());
  dialogo.setOption(QFileDialog::DontUseNativeDialog);
  dialogo.setViewMode(QFileDialog::Detail);
  vcl::detail::PrepareFileDialog(dialogo);
  dialogo.resize(700, 420);
  dialogo.show();
  auto* lista = dialogo.findChild<QTreeView*>("treeView");
  ASSERT_NE(lista, nullptr);
  QAbstractItemModel* modelo = lista->model();
  QModelIndex raiz = lista->rootIndex();
  QElapsedTimer relogio;
  relogio.start();
  while (modelo->rowCount(raiz) == 0 && relogio.elapsed() < 5000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    raiz = lista->rootIndex();
  }
  ASSERT_EQ(modelo->rowCount(raiz), 1);
  EXPECT_EQ(modelo->headerData(0, Qt::Horizontal).toString().toStdString(), "Nome");
  EXPECT_EQ(modelo->headerData(1, Qt::Horizontal).toString().toStdString(), "Tamanho");
  EXPECT_EQ(modelo->headerData(3, Qt::Horizontal).toString().toStdString(), "Data de modificação");
  const std::string data = modelo->index(0, 3, raiz).data().toString().toStdString();
  EXPECT_EQ(data.substr(0, 10), "05/03/2026") << data;
  // The size, type and date columns show their titles and values whole.
  for (int i = 0; i < 10; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  QAbstractItemView* vista = lista;
  int largura = 0;
  for (int coluna = 0; coluna <= 3; ++coluna) {
    SCOPED_TRACE(modelo->headerData(coluna, Qt::Horizontal).toString().toStdString());
    EXPECT_GE(lista->header()->sectionSize(coluna), lista->header()->sectionSizeHint(coluna));
    EXPECT_GE(lista->header()->sectionSize(coluna), vista->sizeHintForColumn(coluna));
    largura += lista->header()->sectionSize(coluna);
  }
  // All four in view, the name taking what the others leave.
  EXPECT_LE(largura, lista->viewport()->width());
  if (const std::string dir = testsupport::ScreenshotFolder(); !dir.empty())
    dialogo.grab().save(QString::fromStdString(dir + "/dialogo_arquivo.png"));
}
