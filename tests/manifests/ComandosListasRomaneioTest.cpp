// What the manifest clerk's lists ask of the engine on few rows and on many: the manifest
// list's "Localiza", the same on the day's planning tab (sectors, planned manifests, orders on
// offer) and the order picker's lists by sector and of available orders.
#include <gtest/gtest.h>

#include <string>

#include "manifests/assembly/MontagemCarga.h"
#include "platform/vcl/Simulate.h"
#include "tests/manifests/Cenario.h"
#include "tests/support/ContaComandos.h"

using cenario::kHoje;

namespace {

class ComandosRomaneio : public RomaneioTest {
 protected:
  ComandosRomaneio() {
    Setor(1, "01", "Vale do Taquari");
    Cliente(10, "Bom Preço", 1);
    Produto(1);
  }
  // An open order of the client with two items, on the manifest (0: none).
  void PedidoCom(int chave, int cliente, int romaneio = 0) {
    Pedido({.chave = chave, .cliente = cliente, .romaneio = romaneio});
    Item(chave, {.quantidade = 10});
    Item(chave, {.quantidade = 5, .expedido = 1, .quantidadePeso = 4.8});
  }
  // The picker's list opened on its query, as the picker binds it for manifest 1.
  static int Abre(data::TQuery& q) {
    q.Close();
    q.Open();
    return q.RecordCount();
  }
};

// Today's manifests, each with an order and its invoice.
TEST_F(ComandosRomaneio, OneLocalizaOfTheManifestListIsAHandfulOfStatements) {
  TF_Romaneio* f = AbreLista();
  int romaneios = 0;
  auto comandos = [&](int ate) {
    db().StartTransaction();
    for (; romaneios < ate; ++romaneios) {
      const int r = Romaneio({.chave = 100 + romaneios, .dia = 0.1});
      PedidoCom(1000 + romaneios, 10, r);
      Nota(r, 1000 + romaneios);
    }
    db().Commit();
    const int n = testsupport::ComandosPreparados([&] { vcl::UserClick(f->B_Localiza); });
    EXPECT_EQ(f->Q_Romaneio->RecordCount(), ate);
    return n;
  };
  testsupport::ConfereComandos(comandos, {5, 100}, 5);
}

// Sectors of their own, each with a client and an order waiting, and as many orders waiting in
// the first sector, the one the tab stands on.
TEST_F(ComandosRomaneio, OneLocalizaOfTheDaysPlanningIsAHandfulOfStatements) {
  TF_Romaneio* f = AbreLista();
  f->PageControl1->UserSelectTab(f->tsPlanejamento);
  int setores = 0;
  auto comandos = [&](int ate) {
    db().StartTransaction();
    for (; setores < ate; ++setores) {
      const std::string codigo = std::to_string(100 + setores);
      const std::string nome = "Zona " + codigo;  // listed after the first
      Setor(100 + setores, codigo.c_str(), nome.c_str());
      Cliente(2000 + setores, "Cliente " + codigo, 100 + setores);
      PedidoCom(3000 + setores, 2000 + setores);
      PedidoCom(4000 + setores, 10);
    }
    db().Commit();
    const int n = testsupport::ComandosPreparados([&] { vcl::UserClick(f->B_Localiza); });
    EXPECT_EQ(f->Q_SetorEntrega->RecordCount(), ate + 1);
    EXPECT_EQ(f->Q_SetorEntrega->FieldByName("ID_SETOR_ENTREGA")->AsInteger(), 1);
    EXPECT_EQ(f->Q_PedidoDisponivel->RecordCount(), ate);
    return n;
  };
  testsupport::ConfereComandos(comandos, {5, 100}, 5);
}

// The picker's "Setor Entrega" and "Pedidos Disponíveis" on open orders without manifest of
// clients of their own.
TEST_F(ComandosRomaneio, ThePickersListsOpenInAHandfulOfStatements) {
  Romaneio({.chave = 1});
  data::TQuery setor(&db());
  setor.SetSQLText(kSqlPedidoSetor);
  setor.ParamByName("CODIGO_EMPRESA")->SetAsInteger(1);
  const TConsultaPedidos c = MontaConsultaPedidos(kSqlPedidoDisponivel, kOrdemPedidoDisponivel,
                                                  "E", {}, {}, TPreferenciaFaturamento::Vencidas,
                                                  kHoje);
  data::TQuery disponiveis(&db());
  disponiveis.SetSQLText(c.sql);
  for (const auto& [nome, valor] : c.parametros) disponiveis.ParamByName(nome)->SetValue(valor);
  disponiveis.ParamByName("CODIGO_EMPRESA")->SetAsInteger(1);
  if (data::TParam* s = disponiveis.Params().FindParam("DATA_SAIDA")) s->SetAsDate(kHoje);
  if (data::TParam* r = disponiveis.Params().FindParam("SEQUENCIAL_ROMANEIO")) r->SetAsInteger(1);
  int pedidos = 0;
  auto comandos = [&](int ate) {
    db().StartTransaction();
    for (; pedidos < ate; ++pedidos) {
      Cliente(2000 + pedidos, "Cliente " + std::to_string(pedidos), 1);
      PedidoCom(3000 + pedidos, 2000 + pedidos);
    }
    db().Commit();
    int linhas = 0;
    const int n = testsupport::ComandosPreparados([&] {
      Abre(setor);
      linhas = Abre(disponiveis);
    });
    EXPECT_EQ(linhas, ate);
    return n;
  };
  testsupport::ConfereComandos(comandos, {5, 100}, 5);
}

}  // namespace
