#pragma once
// The billing main window on a host database with the demo data: the window as
// the module opens it, the dialogs answered by the test's script, the errors
// that reached the error window caught, and small writers of loads, orders and
// invoices for the cases a test needs.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "billing/run/ConsultasFaturamento.h"
#include "billing/run/U_Faturamento.h"
#include "frame/DataModuleLibrary.h"
#include "frame/search/U_PesquisaGlobal.h"
#include "frame/search/U_PesquisaGlobal5.h"
#include "hostdb/StandIns.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Simulate.h"
#include "platform/vcl/cxLocalizer.h"
#include "platform/vcl/Vcl.h"
#include "tests/support/HostDatabase.h"
#include "tests/support/ScriptedResponder.h"

class FaturamentoTest : public testsupport::HostDatabaseTest {
 protected:
  explicit FaturamentoTest(testsupport::HostDatabase::Options options = {true, "MSILVA", 1})
      : HostDatabaseTest(options) {
    SetDatabase1(&db());
    vcl::Application->OnException = [this](vcl::TObject*, const std::exception& e) {
      erros.push_back(e.what());
    };
    hoje = rtl::DateOf(host_.Clock());
  }
  ~FaturamentoTest() override {
    if (janela) janela->Free();
    for (vcl::TForm** f : {reinterpret_cast<vcl::TForm**>(&F_PesquisaGlobal),
                           reinterpret_cast<vcl::TForm**>(&F_PesquisaGlobal5)})
      if (*f) {
        (*f)->Free();
        *f = nullptr;
      }
    vcl::Application->OnException = nullptr;
    SetDatabase1(nullptr);
    // An error that reached the error window fails the test unless the test took it.
    for (const std::string& e : erros) ADD_FAILURE() << "erro mostrado: " << e;
  }

  // The window shown modeless, as the host's loop would run it.
  TF_Faturamento* Abre() {
    CriaFaturamento(nullptr);
    janela = F_Faturamento;
    janela->Show();
    vcl::Application->ProcessMessages();  // the window takes the whole screen
    return janela;
  }

 public:
  std::int64_t Exec(const std::string& sql, hostdb::Binds binds = {}) {
    return hostdb::Exec(db(), sql, binds);
  }
  rtl::Variant Scalar(const std::string& sql, hostdb::Binds binds = {}) {
    return hostdb::Scalar(db(), sql, binds);
  }
  std::string Texto(const std::string& sql, hostdb::Binds binds = {}) {
    rtl::Variant v = Scalar(sql, binds);
    return v.IsNull() ? "<null>" : v.AsString();
  }

  // ---- writers
 public:
  struct NovoRomaneio {
    int dias = 10;  // days before today
    const char* placa = "IXT4B21";
    const char* uf = "RS";
    const char* lacre = "LC-1";
    int modalidade = 0;
    const char* liberado = nullptr;
    int empresa = 1;
    const char* situacao = "A";
    std::int64_t mestre = 0;
    int transbordo = 0;
  };
  std::int64_t Romaneio(const NovoRomaneio& r) {
    std::int64_t n = hostdb::NextVal(db(), "ZELTA_VEN.SQ_ROMANEIO");
    auto texto = [](const char* s) { return s ? rtl::Variant(s) : rtl::Variant(); };
    Exec(
        "INSERT INTO ZELTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, SITUACAO,"
        " PLACA_VEICULO, UF_PLACA, NUMERO_LACRE, CODIGO_MODALIDADE_FRETE,"
        " USUARIO_LIBERACAO_FATURAMENTO, SEQUENCIAL_ROMANEIO_MESTRE, TRANSBORDO_CARGA,"
        " LOCAL_EXPEDICAO) VALUES (:R, :E, :D, :S, :P, :U, :L, :M, :LIB, :MESTRE, :T, 'L')",
        {{"R", n},
         {"E", r.empresa},
         {"D", hoje - r.dias + 0.4},
         {"S", std::string(r.situacao)},
         {"P", texto(r.placa)},
         {"U", texto(r.uf)},
         {"L", texto(r.lacre)},
         {"M", r.modalidade},
         {"LIB", texto(r.liberado)},
         {"MESTRE", r.mestre ? rtl::Variant(r.mestre) : rtl::Variant()},
         {"T", r.transbordo}});
    return n;
  }
  // An order of the load with one item (QUANTIDADE_FATURAR as given).
  std::int64_t Pedido(std::int64_t romaneio, const char* situacao = "A", double faturar = 10,
                      int empresa = 1, int categoria = 2) {
    std::int64_t p = hostdb::NextVal(db(), "ZELTA_VEN.SQ_PEDIDO");
    Exec(
        "INSERT INTO ZELTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, NUMERO_PEDIDO,"
        " DATA_EMISSAO, CODIGO_CLIENTE, SITUACAO, SEQUENCIAL_ROMANEIO, SEQUENCIAL_CATEGORIA_PEDIDO,"
        " ID_ESPECIE_COBRANCA, EXPEDIDO, CODIGO_MODALIDADE_FRETE)"
        " VALUES (:P, :E, :P, :D, :C, :S, :R, :CAT, 1, 1, 0)",
        {{"P", p},
         {"E", empresa},
         {"D", hoje - 12},
         {"C", Cliente()},
         {"S", std::string(situacao)},
         {"R", romaneio ? rtl::Variant(romaneio) : rtl::Variant()},
         {"CAT", categoria}});
    Exec(
        "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
        " SEQUENCIAL_PRODUTO, QUANTIDADE, QUANTIDADE_FATURAR, QUANTIDADE_EXPEDIDO,"
        " QUANTIDADE_PESO, MODO_EMBARQUE, EXPEDIDO, VALOR_UNITARIO, VALOR_TOTAL)"
        " VALUES (ZELTA_VEN.SQ_ITEM_PEDIDO.NEXTVAL, :P, :PROD, 10, :F, 10, 10, 'B', 1, 5, 50)",
        {{"P", p}, {"PROD", Produto()}, {"F", faturar}});
    return p;
  }
  // An invoice of the order (situation 'G', 'I', 'C' ...), out on the load's day.
  std::int64_t Nota(std::int64_t pedido, const char* situacao, std::int64_t remessaDe = 0) {
    std::int64_t n = hostdb::NextVal(db(), "ZELTA_MAT.SQ_NOTA_SAIDA");
    Exec(
        "INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA,"
        " SITUACAO, SEQUENCIAL_PEDIDO, SQ_PEDIDO_REMESSA_CONTA_ORDEM, DATA_SAIDA, ORIGEM)"
        " SELECT :N, P.CODIGO_EMPRESA, :N, :S, P.SEQUENCIAL_PEDIDO, :REMESSA, :D, 'A'"
        "   FROM ZELTA_VEN.PEDIDO P WHERE P.SEQUENCIAL_PEDIDO = :P",
        {{"N", n},
         {"S", std::string(situacao)},
         {"REMESSA", remessaDe ? rtl::Variant(remessaDe) : rtl::Variant()},
         {"D", hoje - 10 + 0.6},
         {"P", pedido}});
    return n;
  }
  std::int64_t Cliente() {
    return Scalar("SELECT MIN(CODIGO_CLIENTE) FROM ZELTA_FIN.CLIENTE").AsInteger();
  }
  std::int64_t Produto() {
    return Scalar("SELECT MIN(SEQUENCIAL_PRODUTO) FROM ZELTA_VEN.PRODUTO").AsInteger();
  }

  // ---- the list as the clerk sees it

  // The day `dias` before today as the custom period, all four situations ticked.
  void PeriodoDoDia(int dias) {
    janela->ComboPeriodo->UserSelect(pPersonalizado);
    vcl::UserTypeDate(janela->DataInicial, hoje - dias);
    vcl::UserTypeDate(janela->DataFinal, hoje - dias);
    for (vcl::TCheckBox* c :
         {janela->cbPendentes, janela->cbAptosFaturar, janela->cbFaturados, janela->cbAutorizados})
      if (!c->Checked()) vcl::UserClick(c);
    vcl::UserClick(janela->B_Localiza);
  }

  // The loads the grid shows, in its order, with their situation.
  std::vector<std::pair<std::int64_t, std::string>> Lista() {
    std::vector<std::pair<std::int64_t, std::string>> linhas;
    data::TQuery& q = *janela->Q_Romaneio;
    if (!q.Active()) return linhas;
    for (int i : janela->cxGrid1DBTableView1->VisibleRecords()) {
      data::TRowPeek peek(q, i);
      linhas.emplace_back(q.FieldByName("SEQUENCIAL_ROMANEIO")->AsInteger(),
                          q.FieldByName("TIPO_ROMANEIO")->AsString());
    }
    return linhas;
  }
  std::map<std::int64_t, std::string> Situacoes() {
    std::map<std::int64_t, std::string> m;
    for (auto [n, t] : Lista()) m[n] = t;
    return m;
  }
  // The company picked in the window's box.
  void Escolhe(int empresa) {
    char prefixo[8];
    std::snprintf(prefixo, sizeof prefixo, "( %02d)", empresa);
    for (int i = 0; i < janela->combo_empresas->ItemCount(); ++i)
      if (janela->combo_empresas->ItemText(i).rfind(prefixo, 0) == 0) {
        janela->combo_empresas->UserPick(i);
        return;
      }
    FAIL() << prefixo;
  }
  // The list's row of the load and the column of its box (-1 when the list does not show it).
  std::pair<int, int> LinhaDaCarga(std::int64_t romaneio) {
    vcl::TcxGridDBTableView* v = janela->cxGrid1DBTableView1;
    int coluna = 0;
    while (v->VisibleColumns(coluna) != janela->cxRomaneio) ++coluna;
    for (int r = 0; r < v->ViewRowCount(); ++r) {
      data::TRowPeek peek(*janela->Q_Romaneio, v->RecordIndex(r));
      if (janela->Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->AsInteger() == romaneio)
        return {r, coluna};
    }
    ADD_FAILURE() << "load " << romaneio << " not in the list";
    return {-1, coluna};
  }
  // Ticks the load's row as the clerk clicks its box.
  void Marca(std::int64_t romaneio) {
    auto [linha, coluna] = LinhaDaCarga(romaneio);
    if (linha >= 0) janela->cxGrid1DBTableView1->UserToggleCheck(linha, coluna);
  }
  // Makes the load's row the current one with a click beside its box.
  void ClicaCarga(std::int64_t romaneio) {
    auto [linha, coluna] = LinhaDaCarga(romaneio);
    if (linha >= 0) janela->cxGrid1DBTableView1->UserClickCell(linha, coluna == 0 ? 1 : 0);
  }

  rtl::TDateTime hoje;
  TF_Faturamento* janela = nullptr;
  testsupport::ScriptedDialogs dialogos;
  std::vector<std::string> erros;
};
