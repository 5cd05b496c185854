// Secrets kept encrypted in parameter rows under the installation's key file, those kept the old
// way under the built-in scrambler key, and values typed in plainly beside them.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/rtl/Scrambler.h"
#include "tests/support/ChavesSegredosTeste.h"

namespace {

namespace fs = std::filesystem;

// Key files of the test's own; the process's one put back afterwards.
class ChaveSegredosTest : public ::testing::Test {
 protected:
  std::string NovaChave(const std::string& nome) { return chaves_.Nova(nome); }
  static std::string Erro(const std::function<void()>& f) {
    try {
      f();
    } catch (const rtl::Exception& e) {
      return e.Message();
    }
    return "";
  }

  testsupport::ChavesSegredosTeste chaves_;
  const fs::path& pasta_ = chaves_.Pasta();
};

TEST_F(ChaveSegredosTest, EncryptedSecretsComeBackUnderTheirKeyAndPlainOnesStandAsTheyAre) {
  rtl::UseSecretsKeyFile(NovaChave("instalacao.chave"));
  for (const std::string secret : {"s3nh@", "manager/demo\"456", "ação ç", "x", ""}) {
    const std::string stored = rtl::StoredSecret(secret);
    EXPECT_EQ(stored.rfind("{C}", 0), 0u) << stored;
    // A shorter one turns up in any Base64 text by chance.
    if (secret.size() >= 4) {
      EXPECT_EQ(stored.find(secret), std::string::npos) << stored;
    }
    EXPECT_EQ(rtl::SecretFromStore(stored), secret);
    // A fresh nonce each time: the same secret is never stored twice alike.
    EXPECT_NE(rtl::StoredSecret(secret), stored);
  }
  // What a clerk typed into the row, even when it looks like a stored value.
  for (const std::string plain : {"", "senha", "A1B2C3", "{E}", "{E}senha", "{E}ZZ00", "{E}41",
                                  "{C}", "{C}curta"})
    EXPECT_EQ(rtl::SecretFromStore(plain), plain);
}

TEST_F(ChaveSegredosTest, TheKeyFileIsMadeForItsOwnerAloneAndNeverOverwritten) {
  const std::string a = NovaChave("a.chave");
  const std::string b = NovaChave("b.chave");
  struct stat st {};
  ASSERT_EQ(::stat(a.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  std::ifstream fa(a), fb(b);
  std::string ka, kb;
  std::getline(fa, ka);
  std::getline(fb, kb);
  EXPECT_EQ(ka.size(), 64u);
  EXPECT_NE(ka, kb);
  EXPECT_NE(Erro([&] { rtl::CreateSecretsKeyFile(a); }).find("já existe"), std::string::npos);
  std::getline(std::ifstream(a), kb);
  EXPECT_EQ(kb, ka);
}

TEST_F(ChaveSegredosTest, AKeyFileMissingOpenToOthersOrNoKeyIsRefusedInPortuguese) {
  const std::string boa = NovaChave("boa.chave");
  rtl::UseSecretsKeyFile(boa);
  const std::string guardado = rtl::StoredSecret("token-da-instalacao");
  struct Caso {
    const char* nome;
    unsigned modo;           // 0: the file is not there
    const char* conteudo;    // nullptr: a key of its own
    const char* mensagem;
  } casos[] = {
      {"ausente.chave", 0, nullptr, "não existe"},
      {"grupo.chave", 0640, nullptr, "pode ser lido por outros usuários (permissões 0640)"},
      {"todos.chave", 0644, nullptr, "chmod 600"},
      {"outros.chave", 0604, nullptr, "outros usuários"},
      {"texto.chave", 0600, "não sou uma chave\n", "não é um arquivo de chave dos segredos"},
      {"curta.chave", 0600, "00ff\n", "64 dígitos hexadecimais"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const std::string arquivo = (pasta_ / c.nome).string();
    if (c.modo) {
      if (c.conteudo)
        std::ofstream(arquivo) << c.conteudo;
      else
        rtl::CreateSecretsKeyFile(arquivo);
      ::chmod(arquivo.c_str(), c.modo);
    }
    EXPECT_NE(Erro([&] { rtl::UseSecretsKeyFile(arquivo); }).find(c.mensagem), std::string::npos)
        << Erro([&] { rtl::UseSecretsKeyFile(arquivo); });
    // Named by the setting all the same: nothing is stored, nothing is read with it.
    ::setenv(rtl::kSecretsKeyVariable, arquivo.c_str(), 1);
    const std::string aoGuardar = Erro([] { rtl::StoredSecret("nova-senha"); });
    EXPECT_EQ(aoGuardar.rfind("Não foi possível guardar a senha: ", 0), 0u) << aoGuardar;
    EXPECT_NE(aoGuardar.find(c.mensagem), std::string::npos) << aoGuardar;
    const std::string aoLer = Erro([&] { rtl::SecretFromStore(guardado); });
    EXPECT_NE(aoLer.find("Digite a senha (ou o token) de novo"), std::string::npos) << aoLer;
    ::setenv(rtl::kSecretsKeyVariable, boa.c_str(), 1);
  }
  ::unsetenv(rtl::kSecretsKeyVariable);
  EXPECT_NE(Erro([] { rtl::StoredSecret("nova-senha"); }).find("não tem arquivo de chave"),
            std::string::npos);
  EXPECT_NE(Erro([&] { rtl::SecretFromStore(guardado); })
                .find("falta o arquivo de chave dos segredos desta instalação"),
            std::string::npos);
}

TEST_F(ChaveSegredosTest, ASecretOfAnotherInstallationOrAlteredIsNotReadButAskedFor) {
  rtl::UseSecretsKeyFile(NovaChave("origem.chave"));
  const std::string guardado = rtl::StoredSecret("senha-da-origem");
  rtl::UseSecretsKeyFile(NovaChave("destino.chave"));
  const std::string outra = Erro([&] { rtl::SecretFromStore(guardado); });
  EXPECT_NE(outra.find("cifrada com a chave de outra instalação"), std::string::npos) << outra;
  EXPECT_NE(outra.find("Digite a senha (ou o token) de novo no cadastro."), std::string::npos);
  // The same key mark, a byte of the ciphertext changed: refused, no garbage handed on.
  rtl::UseSecretsKeyFile((pasta_ / "origem.chave").string());
  std::string alterado = guardado;
  alterado[alterado.size() - 6] = alterado[alterado.size() - 6] == 'A' ? 'B' : 'A';
  EXPECT_NE(Erro([&] { rtl::SecretFromStore(alterado); }).find("danificada"), std::string::npos);
  EXPECT_EQ(rtl::SecretFromStore(guardado), "senha-da-origem");
}

TEST_F(ChaveSegredosTest, SecretsOfTheOldBuiltInKeyAreReadAndMovedUnderTheInstallationKey) {
  rtl::UseSecretsKeyFile(NovaChave("instalacao.chave"));
  for (const std::string secret : {"s3nh@", "ação ç", "x"}) {
    const std::string antigo = "{E}" + rtl::Scramble(secret, rtl::ScramblerKey());
    EXPECT_EQ(rtl::SecretFromStore(antigo), secret);
    const auto novo = rtl::SecretUnderInstallationKey(antigo);
    ASSERT_TRUE(novo);
    EXPECT_EQ(novo->rfind("{C}", 0), 0u);
    EXPECT_EQ(rtl::SecretFromStore(*novo), secret);
  }
  for (const std::string& outro :
       {std::string("senha"), std::string("{E}senha"), std::string("{E}"),
        rtl::StoredSecret("ja-cifrada")})
    EXPECT_FALSE(rtl::SecretUnderInstallationKey(outro)) << outro;
}

}  // namespace
