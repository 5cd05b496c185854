// Qt's standard dialogs speak Portuguese when Qt's translations are installed.
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPushButton>

#include "platform/vcl/QtPeer.h"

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
