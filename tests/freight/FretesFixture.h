#pragma once
// The freight-bill windows on a host database with the demo data, company 1 as the demo sets it
// up (paper bills numbered by the company, its freight supplier and standard remark); the
// test's own bills, between a sender in Rio Grande do Sul and a recipient in São Paulo, with
// their cities, natures of cargo, interstate CFOPs, the tax situations of the CT-e cases and
// prices of the two price kinds; a writer of whole bills, and the list window as the module
// opens it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/DataModuleLibrary.h"
#include "frame/search/U_PesquisaGlobal.h"
#include "freight/FretesCTRC.h"
#include "freight/U_Fretes_CTRC.h"
#include "hostdb/demo/billing/DemoFretes.h"
#include "hostdb/StandIns.h"
#include "platform/vcl/Simulate.h"
#include "platform/vcl/Vcl.h"
#include "tests/support/HostDatabase.h"
#include "tests/support/ScriptedResponder.h"

class FretesTest : public testsupport::HostDatabaseTest {
 protected:
  FretesTest() : HostDatabaseTest(testsupport::HostDatabase::Options{true, "MSILVA", 1}) {
    SetDatabase1(&db());
    vcl::Application->OnException = [this](vcl::TObject*, const std::exception& e) {
      erros.push_back(e.what());
    };
    hoje = rtl::DateOf(host_.Clock());
    // The demo's bills stay as the host has them; the cases' own bills come after this key.
    ultimoDemo = Scalar("SELECT NVL(MAX(ID_FRETE_CTRC), 0) FROM ZELTA_PEC.FRETE_CTRC").AsInteger();
    // The demo's company 1 as the cases start from it: paper bills, numbered by the company.
    EXPECT_EQ(
        Texto("SELECT UTILIZA_CTE || '/' || CONTROLA_CTRC_EMPRESA || '/' ||"
              " NVL(IDENTIFICACAO_AMBIENTE_CTE, 0) || '/' || NVL(ICMS_PAGO_TOMADOR, 0) || '/' ||"
              " OBSERVACAO_CTRC FROM ZELTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1"),
        std::string("0/1/0/0/") + kObservacaoDemo);
    // The demo's branch that issues CT-e, in the test environment, numbering its own bills.
    EXPECT_EQ(Texto("SELECT UTILIZA_CTE || '/' || IDENTIFICACAO_AMBIENTE_CTE || '/' ||"
                    " CONTROLA_CTRC_EMPRESA FROM ZELTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :E",
                    {{"E", kEmpresaCTe}}),
              "1/2/1");
    Exec(
        "INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, TIPO_PESSOA,"
        " CPF_CNPJ, ENDERECO, NUMERO, CIDADE, UF, RG_INSCRICAO)"
        " VALUES (9001, 9001, 'Charqueada Remetente Ltda', 'J', '11222333000181', 'Rua do Porto',"
        " '15', 'Lajeado', 'RS', '0961234563')");
    Exec(
        "INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, TIPO_PESSOA,"
        " CPF_CNPJ, ENDERECO, NUMERO, CIDADE, UF, RG_INSCRICAO)"
        " VALUES (9002, 9002, 'Mercado Paulista S.A.', 'J', '22333444000181', 'Avenida Central',"
        " '900', 'São Paulo', 'SP', '110042490114')");
    // The pick-up is the demo's Lajeado; the delivery in São Paulo is the test's own.
    Exec("INSERT INTO ZELTA_FIN.CIDADE (ID_CIDADE, CODIGO, DESCRICAO, UF)"
         " VALUES (9102, 3550308, 'São Paulo', 'SP')");
    Exec("INSERT INTO ZELTA_PEC.NATUREZA_CARGA (ID_NATUREZA_CARGA, DESCRICAO)"
         " VALUES (701, 'CARNE BOVINA')");
    Exec("INSERT INTO ZELTA_PEC.NATUREZA_CARGA (ID_NATUREZA_CARGA, DESCRICAO)"
         " VALUES (702, 'FARINHA DE OSSO')");
    for (int cfop : {5353, 6353})
      Exec("INSERT INTO ZELTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, TIPO_NATUREZA,"
           " DESCRICAO, OPERACAO, NOME) VALUES (:C, 'FR', 'Prestação de serviço de transporte',"
           " 'S', 'Transporte')",
           {{"C", cfop}});
    for (int e : {1, kEmpresaCTe})
      Exec(
          "INSERT INTO ZELTA_VEN.NATUREZA_OPERACAO_FRETE (ID_NATUREZA_OPERACAO_FRETE,"
          " CODIGO_EMPRESA, UF_REMETENTE, UF_DESTINATARIO, CODIGO_NATUREZA_OPERACAO)"
          " VALUES (:E, :E, 'RS', 'SP', 6353)",
          {{"E", e}});
    Exec("INSERT INTO ZELTA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO,"
         " CODIGO_TIPO_REDUCAO) VALUES ('F00', 'Tributada integralmente', 0)");
    Exec("INSERT INTO ZELTA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO,"
         " CODIGO_TIPO_REDUCAO) VALUES ('F20', 'Com redução de base', 1)");
    Exec("INSERT INTO ZELTA_PEC.PRECO_FRETE (ID_PRECO_FRETE, CODIGO_EMPRESA, COMPLEMENTO_CIDADE,"
         " TIPO_FRETE, VALOR_FRETE, VALOR_PEDAGIO) VALUES (801, 1, 'Porto Alegre', 1, 100, 25)");
    Exec("INSERT INTO ZELTA_PEC.PRECO_FRETE (ID_PRECO_FRETE, CODIGO_EMPRESA, COMPLEMENTO_CIDADE,"
         " TIPO_FRETE, VALOR_FRETE, VALOR_PEDAGIO) VALUES (802, 1, 'Caxias do Sul', 3, 80, 40)");
  }
  ~FretesTest() override {
    if (lista) lista->Free();
    if (F_PesquisaGlobal) {
      F_PesquisaGlobal->Free();
      F_PesquisaGlobal = nullptr;
    }
    vcl::Application->OnException = nullptr;
    SetDatabase1(nullptr);
    // An error that reached the error window fails the test unless the test took it.
    for (const std::string& e : erros) ADD_FAILURE() << "erro mostrado: " << e;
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
  long long Conta(const std::string& sql, hostdb::Binds binds = {}) {
    return Scalar(sql, binds).AsInteger();
  }

  // The bills the case made (by the window, a writer or another clerk) that meet `condicao`.
  long long MeusFretes(const std::string& condicao = "1 = 1") {
    return Conta("SELECT COUNT(*) FROM ZELTA_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC > :U AND (" +
                     condicao + ")",
                 {{"U", ultimoDemo}});
  }
  // Undoes the case's own bills, so that the next case of a table starts as the demo stands.
  void ApagaMeusFretes() {
    Exec("DELETE FROM ZELTA_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC > :U", {{"U", ultimoDemo}});
  }

  struct NovoFrete {
    long long numero = 1;
    const char* situacao = "P";
    int liberado = 0;
    const char* cte = "D";
    double dias = 0;  // days before today
    int empresa = 0;  // 0: the session's company
    bool comRemetente = true;
    const char* serie = "U";
  };
  // A whole bill, as a saved one stands; returns its key.
  long long Frete(const NovoFrete& f) {
    const long long id = hostdb::NextVal(db(), "ZELTA_PEC.SQ_FRETE_CTRC");
    Exec(
        "INSERT INTO ZELTA_PEC.FRETE_CTRC (ID_FRETE_CTRC, CODIGO_EMPRESA, NUMERO_CTRC, SERIE,"
        " DATA_EMISSAO, SITUACAO, LIBERADO, SITUACAO_CTE, QUEMPAGA, ID_ENTIDADE_REMETENTE,"
        " ID_ENTIDADE_DESTINATARIO, ID_NATUREZA_CARGA, ID_CIDADE_COLETA, ID_CIDADE_ENTREGA,"
        " CODIGO_NATUREZA_OPERACAO, PESO_FRETE, VALOR_SUBTOTAL, VALOR_TOTAL, UF_DESTINATARIO,"
        " TIPO_PRECO, NOTA_PROPRIA)"
        " VALUES (:ID, :E, :N, :S, :D, :SIT, :LIB, :CTE, 0, :REM, 9002, 701, 8801, 9102, 6353,"
        " 1000, 100, 100, 'SP', 1, 1)",
        {{"ID", id},
         {"E", f.empresa ? f.empresa : empresa},
         {"N", f.numero},
         {"S", f.serie},
         {"D", rtl::TDateTime(hoje - f.dias)},
         {"SIT", f.situacao},
         {"LIB", f.liberado},
         {"CTE", f.cte},
         {"REM", f.comRemetente ? rtl::Variant(9001) : rtl::Variant()}});
    return id;
  }
  // The session on `codigo`, as the host started with that company: the list opens on it and
  // the bills written afterwards are its. The demo's branch `kEmpresaCTe` issues CT-e in the
  // test environment; company 1 issues paper bills.
  void Empresa(int codigo) {
    empresa = codigo;
    SetEmpresa(codigo);
  }
  // The case of the session company's CT-e environment (1 production, 2 test) and numbering
  // (1 its own series, 0 shared with the companies that do not number their own).
  void Numeracao(const rtl::Variant& ambiente, int controla) {
    Exec(
        "UPDATE ZELTA_VEN.PARAMETROS SET IDENTIFICACAO_AMBIENTE_CTE = :A,"
        " CONTROLA_CTRC_EMPRESA = :C WHERE CODIGO_EMPRESA = :E",
        {{"A", ambiente}, {"C", controla}, {"E", empresa}});
  }
  // The list shown modeless on the session's company and the period ending today.
  TF_Fretes_CTRC_Lista* AbreLista(double diasInicio = 30) {
    if (lista) lista->Free();
    lista = vcl::Create<TF_Fretes_CTRC_Lista>(nullptr);
    lista->Show();
    // The period's start typed; leaving its end lists again.
    vcl::UserTypeDate(lista->AdrockDateTimeEdit1, hoje - diasInicio);
    vcl::UserKey(lista->AdrockDateTimeEdit2, vcl::VK_TAB);
    return lista;
  }
  // The grid line that shows the row whose `coluna` holds `valor`, read as the grid paints its
  // lines (nothing moves), or -1.
  static int Linha(data::TDataSet& q, const std::string& coluna, const rtl::Variant& valor) {
    for (int i = 0; i < q.RecordCount(); ++i) {
      data::TRowPeek linha(q, i);
      if (TextoDe(q.FieldByName(coluna)->Value()) == TextoDe(valor)) return i;
    }
    return -1;
  }
  // A click on the line of a search dialog's grid whose `coluna` holds `valor`.
  static bool ClicaLinha(vcl::TDBGrid* grade, data::TDataSet& q, const std::string& coluna,
                         const rtl::Variant& valor) {
    const int linha = Linha(q, coluna, valor);
    if (linha < 0) return false;
    grade->UserClickCell(linha, 0);
    return true;
  }
  // A click on the bill's line of the list's grid (with Ctrl: the line marked or unmarked).
  void ClicaFrete(long long id, vcl::TShiftState shift = 0) {
    const int linha = Linha(*lista->Q_Fretes, "ID_FRETE_CTRC", rtl::Variant(id));
    ASSERT_GE(linha, 0) << id;
    lista->DBGrid1->UserClickCell(linha, 0, shift);
    ASSERT_EQ(lista->Q_Fretes->FieldByName("ID_FRETE_CTRC")->AsInteger(), id);
  }
  // Marks the bills in the grid, in this order: a plain click clears the marks, then Ctrl and a
  // click on each line.
  void Seleciona(const std::vector<long long>& fretes) {
    ClicaFrete(fretes.front());
    for (long long id : fretes) ClicaFrete(id, vcl::ssCtrl);
  }

  static constexpr int kEmpresaCTe = hostdb::kEmpresaFretesCTeDemo;
  // The standard remark of the demo's company 1.
  static constexpr const char* kObservacaoDemo = "MERCADORIA TRANSPORTADA SOB REFRIGERACAO.";
  // Its freight supplier, also the supplier of its freight titles.
  static constexpr int kFornecedorFreteDemo = 8800;

  rtl::TDateTime hoje;
  long long ultimoDemo = 0;  // the highest key of the demo's own bills
  int empresa = 1;
  std::vector<std::string> erros;
  TF_Fretes_CTRC_Lista* lista = nullptr;
};
