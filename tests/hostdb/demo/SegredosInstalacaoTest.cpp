// The demo's secrets under the installation's key file: where the file is, what a database
// copied without it gives, and the secrets of the old built-in key moved under it.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "hostdb/ChaveSegredos.h"
#include "hostdb/standins/Sql.h"
#include "platform/rtl/Scrambler.h"
#include "tests/support/ChavesSegredosTeste.h"
#include "tests/support/HostDatabase.h"

namespace {

namespace fs = std::filesystem;
using testsupport::kDemoEdocPassword;

std::string Erro(const std::string& guardado) {
  try {
    rtl::SecretFromStore(guardado);
  } catch (const rtl::EUnreadableSecret& e) {
    return e.Message();
  }
  return "";
}

class SegredosInstalacaoTest : public testsupport::DemoDatabaseTest {
 protected:
  std::string SenhaGerenciador() {
    return hostdb::Scalar(db(),
                          "SELECT EDOC_SENHA FROM ZELTA_NFE.PARAMETROS WHERE CODIGO_EMPRESA = 1")
        .AsString();
  }
  testsupport::ChavesSegredosTeste chaves;
};

// Every secret the demo keeps is encrypted; with another installation's key, or none, not one
// of them is read: each says in Portuguese that it must be typed again.
TEST_F(SegredosInstalacaoTest, TheDatabaseWithoutItsKeyFileGivesNoSecret) {
  std::vector<std::string> guardados;
  for (const auto& [tabela, coluna] :
       std::vector<std::pair<const char*, const char*>>{{"ZELTA_NFE.PARAMETROS", "EDOC_SENHA"},
                                                        {"ZELTA_NFE.PARAMETROS", "XML_SENHA"}}) {
    data::TQuery q(&db());
    q.SetSQLText(std::string("SELECT ") + coluna + " FROM " + tabela + " WHERE " + coluna +
                 " IS NOT NULL");
    q.Open();
    for (; !q.Eof(); q.Next()) guardados.push_back(q.Fields()[0]->AsString());
  }
  ASSERT_FALSE(guardados.empty());
  for (const std::string& g : guardados) EXPECT_EQ(g.rfind("{C}", 0), 0u) << g;
  EXPECT_EQ(rtl::SecretFromStore(SenhaGerenciador()), kDemoEdocPassword);

  rtl::UseSecretsKeyFile(chaves.Nova("outra.chave"));
  for (const std::string& g : guardados) {
    const std::string e = Erro(g);
    EXPECT_NE(e.find("cifrada com a chave de outra instalação"), std::string::npos) << e;
    EXPECT_NE(e.find("Digite a senha (ou o token) de novo no cadastro."), std::string::npos);
    EXPECT_EQ(e.find(kDemoEdocPassword), std::string::npos);
  }
  ::unsetenv(rtl::kSecretsKeyVariable);
  for (const std::string& g : guardados)
    EXPECT_NE(Erro(g).find("falta o arquivo de chave dos segredos"), std::string::npos);
}

// A secret kept the old way is rewritten under the installation's key once, and read the same;
// a value of a column that keeps no secret is left as it is.
TEST_F(SegredosInstalacaoTest, SecretsOfTheOldBuiltInKeyAreMovedUnderTheInstallationKey) {
  const std::string antiga = "{E}" + rtl::Scramble(kDemoEdocPassword, rtl::ScramblerKey());
  const std::string usuario = "{E}" + rtl::Scramble("faturamento", rtl::ScramblerKey());
  // The case: a database written by the program before it had a key file.
  hostdb::Exec(db(),
               "UPDATE ZELTA_NFE.PARAMETROS SET EDOC_SENHA = :S, EDOC_USUARIO = :U"
               " WHERE CODIGO_EMPRESA = 1",
               {{"S", antiga}, {"U", usuario}});
  EXPECT_GE(hostdb::MigraSegredosAntigos(db()), 1);
  const std::string nova = SenhaGerenciador();
  EXPECT_EQ(nova.rfind("{C}", 0), 0u) << nova;
  EXPECT_EQ(rtl::SecretFromStore(nova), kDemoEdocPassword);
  EXPECT_EQ(hostdb::Scalar(db(),
                           "SELECT EDOC_USUARIO FROM ZELTA_NFE.PARAMETROS WHERE CODIGO_EMPRESA = 1")
                .AsString(),
            usuario);
  EXPECT_EQ(hostdb::MigraSegredosAntigos(db()), 0);
  EXPECT_EQ(SenhaGerenciador(), nova);
}

// The key file: the setting's when given, else beside the database file (on a server, in the
// working folder); made for its owner alone when absent, refused when others may read it.
TEST(ChaveSegredosArquivoTest, TheKeyFileIsFoundByTheSettingOrBesideTheDatabase) {
  testsupport::ChavesSegredosTeste chaves;
  ::setenv(rtl::kSecretsKeyVariable, "/etc/zelta/segredos.chave", 1);
  EXPECT_EQ(hostdb::ArquivoChaveSegredos("demo/zelta.db"), "/etc/zelta/segredos.chave");
  ::unsetenv(rtl::kSecretsKeyVariable);
  EXPECT_EQ(hostdb::ArquivoChaveSegredos("/srv/zelta/zelta.db"), "/srv/zelta/zelta.db.chave");
  EXPECT_EQ(hostdb::ArquivoChaveSegredos("demo/zelta.db"),
            (fs::current_path() / "demo/zelta.db.chave").string());
  EXPECT_EQ(hostdb::ArquivoChaveSegredos("postgresql://localhost/zelta"),
            (fs::current_path() / "zelta.chave").string());

  const std::string arquivo = (chaves.Pasta() / "zelta.db.chave").string();
  EXPECT_TRUE(hostdb::PreparaChaveSegredos(arquivo));
  struct stat st {};
  ASSERT_EQ(::stat(arquivo.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(std::getenv(rtl::kSecretsKeyVariable), arquivo);
  const std::string guardado = rtl::StoredSecret("senha-desta-instalacao");
  EXPECT_FALSE(hostdb::PreparaChaveSegredos(arquivo));
  EXPECT_EQ(rtl::SecretFromStore(guardado), "senha-desta-instalacao");
  ::chmod(arquivo.c_str(), 0644);
  try {
    hostdb::PreparaChaveSegredos(arquivo);
    ADD_FAILURE() << "a key file others can read was used";
  } catch (const rtl::ESecretsKey& e) {
    EXPECT_NE(e.Message().find("pode ser lido por outros usuários"), std::string::npos)
        << e.Message();
  }
}

}  // namespace
