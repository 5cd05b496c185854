// The real modules loaded into this process the way the host loads them,
// watched from the host's side of the shared session.
#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/JanelaSistema.h"
#include "host/servidores/FakeManagerEdoc.h"
#include "hostdb/StandIns.h"
#include "modules/Exports.h"
#include "platform/data/StoredCode.h"
#include "platform/vcl/HostLoop.h"
#include "platform/vcl/Simulate.h"
#include "tests/support/HostDatabase.h"
#include "tests/support/Screenshot.h"

namespace {

class ModuleInProcessTest : public testsupport::HostDatabaseTest {
 protected:
  ModuleInProcessTest() : HostDatabaseTest({false, "MSILVA", 7}) {}
  ~ModuleInProcessTest() override {
    if (module_) dlclose(module_);
  }

  template <class F>
  F Export(const char* name) {
    return reinterpret_cast<F>(dlsym(module_, name));
  }

  void* module_ = nullptr;
};

class ModulesInProcessTest : public ModuleInProcessTest,
                             public ::testing::WithParamInterface<const char*> {};

TEST_P(ModulesInProcessTest, DBSyncConsumesTheSessionRowsAndRunsNothingOnTheSession) {
  module_ = dlopen(GetParam(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(module_, nullptr) << dlerror();
  int n = 0;
  for (const char* row : {"*BDE*USER NAME", "*BDE*LANGUAGE", "*BDE*DEFAULT COMPANY"})
    hostdb::Exec(db(),
                 "INSERT INTO ZELTA.ZELTA_SESSION (NAME, C_VALUE, N_VALUE) VALUES (:N, :V, :O)",
                 {{"N", std::string(row)}, {"V", std::string(n == 1 ? "3" : "1")}, {"O", ++n}});
  std::vector<std::string> calls;
  db().StoredCode().OnCall = [&](const data::StoredCall& c) { calls.push_back(c.Routine()); };

  Export<DBSyncProc>("DBSync")(nullptr, db().Handle(), nullptr);

  EXPECT_EQ(hostdb::Scalar(db(), "SELECT COUNT(*) FROM ZELTA.ZELTA_SESSION").AsInteger(), 0);
  // No role, national-language or company step on the host's session.
  EXPECT_TRUE(calls.empty()) << calls.front();
  EXPECT_EQ(hostdb::Scalar(db(), "SELECT ZELTA.PKG_ZELTA.Get_Empresa FROM DUAL").AsInteger(), 7);

  auto libExit = Export<LibExitProc>("LibExit");
  libExit();
  libExit();
  db().StoredCode().OnCall = nullptr;
  // The host's session outlives the module.
  EXPECT_EQ(hostdb::Scalar(db(), "SELECT 1 FROM DUAL").AsInteger(), 1);
}

INSTANTIATE_TEST_SUITE_P(Modulos, ModulesInProcessTest,
                         ::testing::Values(FATMOD_MODULE, ROMMOD_MODULE), [](const auto& info) {
                           return std::string(info.index == 0 ? "fatmod" : "rommod");
                         });

// The host's window over the real billing module in this process: its menu "Janelas" lists the
// module's windows and each item opens one for the session's company, the lists shown beside
// it and the title hosts and the wizard modally (answered from the file, as in the host run
// without a clerk).
class MenuJanelasTest : public testsupport::HostDatabaseTest {
 protected:
  MenuJanelasTest() : HostDatabaseTest({true, "MSILVA", 1}) {
    // The document manager of the CT-e and NFS-e windows, as the demo's server answers.
    manager.SimulaTodasAsRotas();
    manager.EsperaCookie(std::string("ManagerAPIWeb=cnpj=87412356000110&grupo=VALETAQUARI"
                                     "&usuario=faturamento&senha=") +
                         testsupport::kDemoEdocPassword + ";");
    hostdb::Exec(db(), "UPDATE ZELTA_NFE.PARAMETROS SET EDOC_PORTA = :P WHERE CODIGO_EMPRESA = 1",
                 {{"P", std::to_string(manager.Porta())}});
  }
  ~MenuJanelasTest() override {
    if (module_) dlclose(module_);
    ::unsetenv("ZELTA_RESPOSTAS_DIALOGOS");
  }
  void* module_ = nullptr;
  testsupport::FakeManagerEdoc manager;
};

TEST_F(MenuJanelasTest, EachItemOfTheHostsMenuOpensItsWindowFromTheModule) {
  const std::string respostas =
      ::testing::TempDir() + "menu_janelas_" + std::to_string(::getpid()) + ".txt";
  std::ofstream(respostas) << "ShowModal Cancel\n";
  std::filesystem::remove(respostas + ".mostrados");
  ::setenv("ZELTA_RESPOSTAS_DIALOGOS", respostas.c_str(), 1);
  module_ = dlopen(FATMOD_MODULE, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(module_, nullptr) << dlerror();
  reinterpret_cast<DBSyncProc>(dlsym(module_, "DBSync"))(nullptr, db().Handle(), nullptr);
  auto lista = reinterpret_cast<ListaJanelasProc>(dlsym(module_, "lista_janelas"));
  auto abre = reinterpret_cast<ExecutaJanelaProc>(dlsym(module_, "executa_janela"));
  ASSERT_NE(lista, nullptr);
  ASSERT_NE(abre, nullptr);
  const auto janelas = host::LeListaJanelas(lista());
  ASSERT_EQ(janelas.size(), 17u);

  auto* sistema = vcl::Create<host::JanelaSistema>(janelas, abre, 1, "MSILVA");
  sistema->Show();
  ASSERT_EQ(sistema->Janelas->Count(), 17);
  std::vector<std::string> itens;
  for (int i = 0; i < sistema->Janelas->Count(); ++i) {
    itens.push_back(sistema->Janelas->Items(i)->Caption());
    vcl::UserChoose(sistema->Janelas->Items(i));
  }
  EXPECT_EQ(itens,
            (std::vector<std::string>{
                "Digitação de Pedidos", "Título a Receber", "Título a Pagar",
                "Recebimento de Títulos", "Cadastro de Bancos", "Instrução Bancária de Títulos",
                "Solicitação de Limite de Crédito", "Assistente de Devolução",
                "Refaturamento de Devolução", "Notas de Entrada",
                "Gerenciador e-Doc - CT-e", "Gerenciador e-Doc - NFS-e",
                "Regras de Impostos de Entrada", "Importação de XML de Entrada",
                "Notas Faturadas", "Layout Nota Fiscal", "Detalhes da Devolução"}));
  testsupport::Screenshot(*sistema, "janela_sistema");
  // The lists stand open beside the host's window.
  const std::vector<std::string> abertas = vcl::VisibleWindowTitles();
  for (const char* titulo :
       {"Sistema Zelta - Empresa 1", "Digitação Pedido Venda", "Recebimento de Títulos", "Banco",
        "Instruções", "Solicitação de Limite de Crédito", "Notas Entrada",
        "Layout Nota Fiscal"})
    EXPECT_NE(std::find(abertas.begin(), abertas.end(), titulo), abertas.end()) << titulo;
  // The title hosts asked which title and showed their detail; the wizard's invoice was not
  // confirmed (a message box not answered is cancelled), so the wizard stayed closed, for the
  // return with a payable and for the re-billing alike; the rule
  // viewer showed the latest item's rules and closed; the XML import's file dialog was left,
  // so no import window opened; the billed-invoice list, with no billing window, asked for the
  // load and was left.
  std::ifstream in(respostas + ".mostrados");
  std::string linha, modais;
  while (std::getline(in, linha)) {
    // kind|caption|form name|answer
    std::vector<std::string> campos;
    std::istringstream partes(linha);
    for (std::string c; std::getline(partes, c, '|');) campos.push_back(c);
    if (campos.size() > 2 && campos[0] == "ShowModal") modais += campos[2] + ";";
    if (campos.size() > 2 && (campos[2].find("Devolver por inteiro a nota ") == 0 ||
                              campos[2].find("Refaturar por inteiro a nota ") == 0))
      modais += "confirma;";
  }
  // The manager window opened modally on the company's CT-e, then on its service invoices.
  EXPECT_EQ(modais,
            "F_Titulo_Receber_Novo_Detalhe;F_Titulo_Pagar_Detalhe;confirma;confirma;F_eDoc;F_eDoc;"
                    "F_Nota_Entrada_Detalhe_Item_RegrasImposto;");
  sistema->Free();
  reinterpret_cast<LibExitProc>(dlsym(module_, "LibExit"))();
  EXPECT_EQ(vcl::VisibleWindowTitles(), std::vector<std::string>{});
  std::filesystem::remove(respostas);
  std::filesystem::remove(respostas + ".mostrados");
}

}  // namespace
