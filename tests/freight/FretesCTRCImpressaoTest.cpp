// Printing freight bills from the list: the title conditions and the title dialog they shape,
// the dialog's defaults, locks and account checks, the note generation's values per side, the
// list's own page, the configured printout, printer failures, and the release for CT-e emission.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "frame/FretesCTRC.h"
#include "frame/routines/Mensagens.h"
#include "frame/routines/Rotinas.h"
#include "freight/FretesCTRCPagina.h"
#include "freight/ManifestoCarga.h"
#include "freight/U_Fretes_CTRC_Titulo.h"
#include "manifests/U_ImpressaoFreteCTRC.h"
#include "platform/print/RDprint.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Simulate.h"
#include "tests/finance/Maos.h"
#include "tests/freight/ExportacoesFatmod.h"
#include "tests/freight/FretesFixture.h"
#include "tests/support/ExportacaoTeste.h"
#include "tests/support/Screenshot.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ScriptedDialogs;
using vcl::DialogKind;

std::string Gabarito(const std::string& nome, const std::string& atual) {
  const char* raiz = std::getenv("ZELTA_SOURCE_DIR");
  if (!raiz) return "ZELTA_SOURCE_DIR not set";
  fs::path caminho = fs::path(raiz) / "tests/freight/golden" / nome;
  if (std::getenv("ZELTA_UPDATE_GOLDEN")) {
    fs::create_directories(caminho.parent_path());
    std::ofstream(caminho, std::ios::binary) << atual;
  }
  std::ifstream in(caminho, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// What the printer was sent, job by job; a set failure makes the printer refuse the job.
struct Impressora {
  Impressora() {
    antes = print::SetTextPrinterOutput([this](const print::TTextPrintJob& job) {
      if (!falha.empty()) throw std::runtime_error(falha);
      jobs.push_back(*job.Paginas);
    });
  }
  ~Impressora() { print::SetTextPrinterOutput(antes); }
  std::string Paginas(size_t job = 0) const {
    std::string s;
    for (size_t i = 0; i < jobs.at(job).size(); ++i)
      s += print::TextoPagina(jobs[job][i], static_cast<int>(i + 1));
    return s;
  }
  std::vector<std::vector<print::TTextPage>> jobs;
  std::string falha;
  print::TTextPrinterOutput antes;
};

class ImpressaoFretesTest : public FretesTest {
 protected:
  ImpressaoFretesTest() {
    cnpjEmpresa = Texto("SELECT CNPJ FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1");
    // The freight-title supplier of these cases is the company itself, as group freight needs
    // it (the demo's company 1 takes its own fleet's).
    Exec(
        "INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, TIPO_PESSOA,"
        " CPF_CNPJ, CIDADE, UF) VALUES (9003, 9003, 'Frigorífico do grupo', 'J', :C, 'Lajeado',"
        " 'RS')",
        {{"C", cnpjEmpresa}});
    Exec(
        "INSERT INTO ZELTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, ID_ENTIDADE)"
        " VALUES (9900, 'Frigorífico do grupo', 9003)");
    Exec(
        "INSERT INTO ZELTA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO)"
        " VALUES (9501, 'Frota própria', 1)");
    Exec(
        "INSERT INTO ZELTA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO)"
        " VALUES (9502, 'Distribuição', 1)");
    Exec(
        "INSERT INTO ZELTA_GER.GRUPO_EMPENHO (CODIGO_GRUPO_EMPENHO, DESCRICAO, TIPO)"
        " VALUES (9601, 'Fretes', 'R')");
    for (auto [codigo, nome, ativo, financeiro] :
         {std::tuple{9701, "Receita de fretes fora do estado", 1, 1},
          {9702, "Receita de fretes dentro do estado", 1, 1},
          {9711, "Despesa de fretes", 1, 1},
          {9712, "Fretes antigos", 0, 0},
          {9713, "Natureza: despesa", 1, 1},
          {9714, "Natureza: receita", 1, 1}})
      Exec(
          "INSERT INTO ZELTA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO,"
          " TIPO_EMPENHO_FINANCEIRO, CODIGO_GRUPO_EMPENHO) VALUES (:C, :D, :A, :F, 9601)",
          {{"C", codigo}, {"D", nome}, {"A", ativo}, {"F", financeiro}});
    Exec(
        "INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO)"
        " VALUES (97, 'Boleto de frete', 'B')");
    Exec(
        "UPDATE ZELTA_VEN.PARAMETROS SET FORNECEDOR_TITULO_FRETE = 9900,"
        " OBJETO_CUSTO_RECEBER_FRETE = 9502, ESPECIE_COBRANCA_FRETE = 97,"
        " EMPENHO_RECEBER_DE_FRETE = 9702, EMPENHO_RECEBER_FE_FRETE = 9701, EMPENHO_FRETE = 9711,"
        " GERAR_RECEBER_FRETE_TERCEIRO = 0 WHERE CODIGO_EMPRESA = 1");
    // The recipients' state has a region, as the demo's RS has.
    Exec("UPDATE ZELTA_MAT.ESTADO SET CODIGO_REGIAO_UF = 1 WHERE UF = 'SP'");
  }

  enum class Tipo { Proprio, Coligada, Terceiros };
  // The paying party (the sender) made a company of the group, or an outside party whose
  // freight the company makes receivable.
  void TipoFrete(Tipo t) {
    Exec("UPDATE ZELTA_VEN.ENTIDADE SET CPF_CNPJ = :C WHERE ID_ENTIDADE = 9001",
         {{"C", t == Tipo::Coligada ? cnpjEmpresa : std::string("11222333000181")}});
    Exec(
        "UPDATE ZELTA_VEN.PARAMETROS SET GERAR_RECEBER_FRETE_TERCEIRO = :G"
        " WHERE CODIGO_EMPRESA = 1",
        {{"G", t == Tipo::Terceiros ? 1 : 0}});
  }
  void GerarTitulo(int g) {
    Exec("UPDATE ZELTA.CONFIG_ZELTA SET GERAR_TITULO_FRETE_CTRC = :G", {{"G", g}});
  }
  void IncluiTituloPagar(int i) {
    Exec(
        "UPDATE ZELTA_PEC.NATUREZA_CARGA SET INCLUI_TITULO_PAGAR = :I WHERE ID_NATUREZA_CARGA = "
        "701",
        {{"I", i}});
  }
  // The note generations of the case's own bills.
  long long Geracoes() {
    return Conta("SELECT COUNT(*) FROM ZELTA_PEC.FRETE_CTRC_GERACAO_NOTA WHERE ID_FRETE_CTRC > :U",
                 {{"U", ultimoDemo}});
  }
  void ApagaGeracoes() {
    Exec("DELETE FROM ZELTA_PEC.FRETE_CTRC_GERACAO_NOTA WHERE ID_FRETE_CTRC > :U",
         {{"U", ultimoDemo}});
  }
  std::string Situacao(long long id) {
    return Texto("SELECT SITUACAO FROM ZELTA_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC = :ID",
                 {{"ID", id}});
  }
  // Opens the list with these bills marked, in this order.
  void ListaCom(const std::vector<long long>& fretes) {
    AbreLista();
    Seleciona(fretes);
  }
  static TF_Fretes_CTRC_Titulo& Dialogo(vcl::TForm& f) {
    return static_cast<TF_Fretes_CTRC_Titulo&>(f);
  }
  // A dialog step that confirms what the defaults hold, with due dates ten days ahead.
  vcl::ScriptedResponder::ModalStep Confirma(
      std::function<void(TF_Fretes_CTRC_Titulo&)> antes = {}) {
    return [this, antes](vcl::TForm& f) {
      TF_Fretes_CTRC_Titulo& t = Dialogo(f);
      // A box the dialog hides is not reached.
      if (t.Vencimento_Pagar->Showing()) maos::Data(t.Vencimento_Pagar, hoje + 10);
      if (t.Vencimento_Receber->Showing()) maos::Data(t.Vencimento_Receber, hoje + 12);
      if (antes) antes(t);
      vcl::UserClick(t.B_OK);
    };
  }

  std::string cnpjEmpresa;
  Impressora impressora;
};

TEST_F(ImpressaoFretesTest, TheTitleConditionsDecideWhetherAndHowTheDialogOpens) {
  struct Caso {
    const char* nome;
    Tipo tipo;
    int gerar;
    int inclui;
    // expected
    bool dialogo;
    bool pagar, receber, vencimentoPagar;
    const char* grupoPagar;
    int altura;
  };
  const Caso casos[] = {
      {"plain bill, no titles", Tipo::Proprio, 0, 1, false, false, false, false, "", 0},
      {"titles on, payable included", Tipo::Proprio, 1, 1, true, true, true, true, "Título a Pagar",
       399},
      {"titles on, no payable", Tipo::Proprio, 1, 0, true, false, true, true, "Título a Pagar",
       242},
      {"group freight without titles", Tipo::Coligada, 0, 1, true, true, false, false,
       "Nota de Entrada", 242},
      {"group freight with titles", Tipo::Coligada, 1, 1, true, true, true, true, "Título a Pagar",
       399},
      {"outside party", Tipo::Terceiros, 0, 1, true, false, true, true, "Título a Pagar", 239},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    ApagaMeusFretes();
    TipoFrete(c.tipo);
    GerarTitulo(c.gerar);
    IncluiTituloPagar(c.inclui);
    const long long id = Frete({.numero = 40});
    ListaCom({id});
    ScriptedDialogs dialogs;
    if (c.dialogo) {
      dialogs.Modal("F_Fretes_CTRC_Titulo", [&](vcl::TForm& f) {
        TF_Fretes_CTRC_Titulo& t = Dialogo(f);
        if (c.tipo == Tipo::Coligada && c.gerar == 1)
          testsupport::Screenshot(t, "fretes_ctrc_titulo");
        if (c.tipo == Tipo::Coligada && c.gerar == 0)
          testsupport::Screenshot(t, "fretes_ctrc_titulo_nota_entrada");
        EXPECT_EQ(t.Caption(), "Informações para o Título");
        EXPECT_EQ(t.Panel1->Visible(), c.pagar);
        EXPECT_EQ(t.Panel2->Visible(), c.receber);
        EXPECT_EQ(t.Vencimento_Pagar->Visible(), c.vencimentoPagar);
        EXPECT_EQ(t.GroupBox1->Caption(), c.grupoPagar);
        EXPECT_EQ(t.Height(), c.altura);
        vcl::UserClick(t.B_Cancela);
      });
      dialogs.Expect(DialogKind::MessageDlg, vcl::mrOk,
                     "Processo Cancelado!\rO frete não será impresso.");
    }
    vcl::UserClick(lista->B_Print);
    EXPECT_TRUE(erros.empty()) << erros.front();
    // Cancelling generates and prints nothing; without a dialog the bill goes through.
    EXPECT_EQ(Geracoes(), c.dialogo ? 0 : 1);
    EXPECT_EQ(Situacao(id), c.dialogo ? "P" : "I");
    EXPECT_EQ(impressora.jobs.size(), c.dialogo ? 0u : 1u);
    ApagaGeracoes();
    impressora.jobs.clear();
  }
}

TEST_F(ImpressaoFretesTest, TheDialogTakesTheDefaultsLocksWhatTheNatureFixesAndOnlyWarns) {
  GerarTitulo(1);
  IncluiTituloPagar(1);
  struct Caso {
    const char* nome;
    bool naturezaFixa;
    // expected
    const char* edit1;
    const char* edit2;
    const char* edit4;
    const char* edit5;
    bool travados;
  };
  const Caso casos[] = {
      // Sender in a state of region 1 (not "DE"): the receivable account outside the state.
      {"sales parameters", false, "", "9502", "9701", "9711", false},
      {"nature fixing all four", true, "9501", "9501", "9714", "9712", true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    ApagaMeusFretes();
    if (c.naturezaFixa)
      Exec(
          "UPDATE ZELTA_PEC.NATUREZA_CARGA SET CODIGO_EMPENHO_PAGAR = 9712,"
          " CODIGO_EMPENHO_RECEBER = 9714, OBJETO_CUSTO_PAGAR = 9501, OBJETO_CUSTO_RECEBER = 9501"
          " WHERE ID_NATUREZA_CARGA = 701");
    const long long id = Frete({.numero = 41});
    ListaCom({id});
    ScriptedDialogs dialogs;
    // The inactive account of the nature warns twice on show and still lets the bill print.
    if (c.naturezaFixa) {
      dialogs.Expect(DialogKind::MessageDlg, vcl::mrOk, "Empenho Desativado!!");
      dialogs.Expect(DialogKind::MessageDlg, vcl::mrOk, "Empenho não ativado para Financeiro!!");
    }
    dialogs.Modal("F_Fretes_CTRC_Titulo", Confirma([&](TF_Fretes_CTRC_Titulo& t) {
                    EXPECT_EQ(t.Edit1->Text(), c.edit1);
                    EXPECT_EQ(t.Edit2->Text(), c.edit2);
                    EXPECT_EQ(t.Edit3->Text(), "97");
                    EXPECT_EQ(t.Label6->Caption(), "Boleto de frete");
                    EXPECT_EQ(t.Edit4->Text(), c.edit4);
                    EXPECT_EQ(t.Edit5->Text(), c.edit5);
                    EXPECT_EQ(t.Label_Conta_Receber->Caption(), "Empenho");
                    for (auto [e, b] : {std::pair{t.Edit1, t.SpeedButton17},
                                        {t.Edit2, t.SpeedButton1},
                                        {t.Edit4, t.SpeedButton3},
                                        {t.Edit5, t.SpeedButton4}}) {
                      EXPECT_EQ(e->Enabled(), !c.travados) << e->Name();
                      EXPECT_EQ(b->Enabled(), !c.travados) << b->Name();
                      EXPECT_EQ(e->Color(), c.travados ? vcl::clMenu : vcl::clWindow) << e->Name();
                    }
                    EXPECT_TRUE(t.Edit3->Enabled());
                    if (c.naturezaFixa) {
                      EXPECT_EQ(t.Label13->Caption(), "Fretes antigos");
                      // A due date in the past only informs.
                      maos::Data(t.Vencimento_Receber, hoje - 1);
                      EXPECT_EQ(t.ActiveControl(), t.Vencimento_Receber);
                      maos::Data(t.Vencimento_Receber, hoje + 12);
                    }
                  }));
    if (c.naturezaFixa)
      dialogs.Expect(DialogKind::MessageDlg, vcl::mrOk, "Data Inválida para o Vencimento");
    vcl::UserClick(lista->B_Print);
    EXPECT_TRUE(erros.empty()) << erros.front();
    EXPECT_EQ(Situacao(id), "I");
    EXPECT_EQ(Geracoes(), 1);
    ApagaGeracoes();
  }
}

// The sender's state region is a text code: within the state ("DE") the receivable goes to the
// within-state freight account, any other region to the other one.
TEST_F(ImpressaoFretesTest, TheSendersStateRegionChoosesTheReceivableAccount) {
  GerarTitulo(1);
  const long long id = Frete({.numero = 43});
  struct Caso {
    const char* regiao;
    const char* conta;
  } const casos[] = {{"DE", "9702"}, {"FE", "9701"}, {"1", "9701"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.regiao);
    Exec("UPDATE ZELTA_MAT.ESTADO SET CODIGO_REGIAO_UF = :R WHERE UF = 'RS'", {{"R", c.regiao}});
    ListaCom({id});
    ScriptedDialogs dialogs;
    dialogs.Modal("F_Fretes_CTRC_Titulo", [&](vcl::TForm& f) {
      EXPECT_EQ(Dialogo(f).Edit4->Text(), c.conta);
      vcl::UserClick(Dialogo(f).B_Cancela);
    });
    dialogs.Expect(DialogKind::MessageDlg, vcl::mrOk, "Processo Cancelado!");
    vcl::UserClick(lista->B_Print);
  }
  EXPECT_EQ(Situacao(id), "P");
}

TEST_F(ImpressaoFretesTest, AStateWithoutRegionLeavesTheReceivableAccountEmpty) {
  GerarTitulo(1);
  Exec("UPDATE ZELTA_MAT.ESTADO SET CODIGO_REGIAO_UF = NULL WHERE UF = 'SP'");
  const long long id = Frete({.numero = 42});
  ListaCom({id});
  ScriptedDialogs dialogs;
  dialogs.Modal("F_Fretes_CTRC_Titulo", [](vcl::TForm& f) {
    EXPECT_EQ(Dialogo(f).Edit4->Text(), "");
    vcl::UserClick(Dialogo(f).B_Cancela);
  });
  dialogs.Expect(DialogKind::MessageDlg, vcl::mrOk, "Processo Cancelado!");
  vcl::UserClick(lista->B_Print);
}

TEST(RegraObjetoCustoTest, TheAccountsCostCentreAndCostObjectsDecideTheSidesField) {
  struct Caso {
    rtl::Variant centro;
    long long objetos;
    bool assume, limpa, editavel;
  };
  const Caso casos[] = {
      {rtl::Variant(1), 1, true, false, false}, {rtl::Variant(1), 0, false, false, true},
      {rtl::Variant(1), 3, false, false, true}, {rtl::Variant(2), 1, false, false, true},
      {rtl::Variant(0), 1, false, true, false}, {rtl::Variant(), 1, false, true, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(TextoDe(c.centro) + " / " + std::to_string(c.objetos));
    const TRegraObjetoCusto r = RegraObjetoCusto(c.centro, c.objetos);
    EXPECT_EQ(r.assume, c.assume);
    EXPECT_EQ(r.limpa, c.limpa);
    EXPECT_EQ(r.editavel, c.editavel);
  }
}

TEST_F(ImpressaoFretesTest, InTheUnifiedChartTheAccountLocksOrClearsTheCostObject) {
  GerarTitulo(1);
  IncluiTituloPagar(1);
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET PLANO_CONTAS_UNIFICADO = 1");
  // Payable account 9711: cost centre and exactly one cost object; receivable 9701: none.
  Exec(
      "INSERT INTO ZELTA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA,"
      " POSSUI_CENTRO_CUSTO) VALUES (98001, 1, 9711, 1)");
  Exec(
      "INSERT INTO ZELTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO (CODIGO_CONTA_CONTABIL,"
      " CODIGO_OBJETO_CUSTO) VALUES (98001, 9501)");
  Exec(
      "INSERT INTO ZELTA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA,"
      " POSSUI_CENTRO_CUSTO) VALUES (98002, 1, 9701, 0)");
  const long long id = Frete({.numero = 43});
  ListaCom({id});
  ScriptedDialogs dialogs;
  dialogs.Modal("F_Fretes_CTRC_Titulo", [](vcl::TForm& f) {
    TF_Fretes_CTRC_Titulo& t = Dialogo(f);
    EXPECT_EQ(t.Label_Conta_Receber->Caption(), "Conta Contábil");
    EXPECT_EQ(t.Edit1->Text(), "9501");
    EXPECT_EQ(t.Label2->Caption(), "Frota própria");
    EXPECT_TRUE(t.Edit1->ReadOnly());
    EXPECT_FALSE(t.SpeedButton17->Enabled());
    // The receivable account has no cost centre: the default cost object is cleared.
    EXPECT_EQ(t.Edit2->Text(), "");
    EXPECT_EQ(t.Label4->Caption(), "");
    EXPECT_TRUE(t.Edit2->ReadOnly());
    vcl::UserClick(t.B_Cancela);
  });
  dialogs.Expect(DialogKind::MessageDlg, vcl::mrOk, "Processo Cancelado!");
  vcl::UserClick(lista->B_Print);
  EXPECT_TRUE(erros.empty()) << erros.front();
}

TEST_F(ImpressaoFretesTest, TheTitleChecksAndAMissingSupplierStopBeforeAnythingIsGenerated) {
  struct Caso {
    const char* nome;
    Tipo tipo;
    int gerar;
    std::function<void(TF_Fretes_CTRC_Titulo&)> preenche;
    bool semFornecedor;
    DialogKind tipoMensagem;
    const char* mensagem;
  };
  const Caso casos[] = {
      {"group freight without cost object", Tipo::Coligada, 0,
       [](TF_Fretes_CTRC_Titulo& t) { maos::Sobre(t.Edit1, ""); }, false, DialogKind::MessageDlg,
       "Objeto de custo do Titulo a Pagar/Nota Entrada não informado!\rO frete não será "
       "impresso."},
      {"receivable without collection type", Tipo::Proprio, 1,
       [](TF_Fretes_CTRC_Titulo& t) { maos::Sobre(t.Edit3, ""); }, false, DialogKind::MessageDlg,
       "Dados para o Titulo a Receber não informados!\rO frete não será impresso."},
      {"company without freight-title supplier",
       Tipo::Proprio,
       1,
       {},
       true,
       DialogKind::MessageBox,
       "Fornecedor Nota/Título não Configurado!\rConfigure em Parâmetros Venda -> Aba Frete -> "
       "Entrada - CTRC"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    ApagaMeusFretes();
    TipoFrete(c.tipo);
    GerarTitulo(c.gerar);
    IncluiTituloPagar(1);
    const long long a = Frete({.numero = 44});
    const long long b = Frete({.numero = 45});
    ListaCom({a, b});
    if (c.semFornecedor)
      Exec(
          "UPDATE ZELTA_VEN.PARAMETROS SET FORNECEDOR_TITULO_FRETE = NULL WHERE CODIGO_EMPRESA = "
          "1");
    ScriptedDialogs dialogs;
    dialogs.Modal("F_Fretes_CTRC_Titulo", Confirma([&](TF_Fretes_CTRC_Titulo& t) {
                    if (c.preenche) c.preenche(t);
                  }));
    dialogs.Expect(c.tipoMensagem, vcl::mrOk, c.mensagem);
    vcl::UserClick(lista->B_Print);
    EXPECT_TRUE(erros.empty()) << erros.front();
    EXPECT_EQ(Geracoes(), 0);
    EXPECT_EQ(Situacao(a), "P");
    EXPECT_EQ(Situacao(b), "P");
    EXPECT_TRUE(impressora.jobs.empty());
    if (c.semFornecedor) {
      EXPECT_EQ(dialogs.Shown().back().caption, "Atenção");
      Exec(
          "UPDATE ZELTA_VEN.PARAMETROS SET FORNECEDOR_TITULO_FRETE = 9900 WHERE CODIGO_EMPRESA = "
          "1");
    }
  }
}

TEST_F(ImpressaoFretesTest, TheNoteGenerationGetsEachSidesValuesOrItsBlanks) {
  struct Caso {
    const char* nome;
    Tipo tipo;
    int gerar;
    // expected, as the stand-in recorded them
    const char* objetoPagar;
    const char* empenhoPagar;
    const char* observacao;
    int diasPagar;
    const char* objetoReceber;
    const char* especie;
    const char* empenhoReceber;
    const char* observacaoReceber;
    int diasReceber;
    bool entrada, saida;
  };
  const Caso casos[] = {
      {"group freight, inbound invoice only", Tipo::Coligada, 0, "9501", "9711", "PAGAR", 0, "0",
       "0", "0", "", 0, true, false},
      {"group freight with titles", Tipo::Coligada, 1, "9501", "9711", "PAGAR", 10, "9502", "97",
       "9701", "RECEBER", 12, true, true},
      {"outside party: receivable only", Tipo::Terceiros, 0, "0", "0", "", 0, "9502", "97", "9701",
       "RECEBER", 12, false, true},
      {"titles on, plain bill: payable only", Tipo::Proprio, 1, "9501", "9711", "PAGAR", 10, "0",
       "0", "0", "", 0, true, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    ApagaGeracoes();
    ApagaMeusFretes();
    TipoFrete(c.tipo);
    GerarTitulo(c.gerar);
    IncluiTituloPagar(1);
    const long long a = Frete({.numero = 46});
    const long long b = Frete({.numero = 47});
    ListaCom({b, a});
    ScriptedDialogs dialogs;
    dialogs.Modal("F_Fretes_CTRC_Titulo", Confirma([](TF_Fretes_CTRC_Titulo& t) {
                    // What the dialog hides is not reached.
                    maos::Digita(t.Edit1, "9501");
                    vcl::UserReplaceText(t.Memo1, "PAGAR");
                    vcl::UserReplaceText(t.Memo2, "RECEBER");
                  }));
    vcl::UserClick(lista->B_Print);
    EXPECT_TRUE(erros.empty()) << erros.front();
    // One call per bill, in selection order, with the same values.
    data::TQuery q(&db());
    q.SetSQLText(
        "SELECT ID_FRETE_CTRC, OBJETO_CUSTO_PAGAR, EMPENHO_PAGAR, OBSERVACAO, VENCIMENTO_PAGAR,"
        " OBJETO_CUSTO_RECEBER, ESPECIE_COBRANCA_RECEBER, EMPENHO_RECEBER, OBSERVACAO_RECEBER,"
        " VENCIMENTO_RECEBER FROM ZELTA_PEC.FRETE_CTRC_GERACAO_NOTA WHERE ID_FRETE_CTRC > :U"
        " ORDER BY ID_GERACAO");
    q.ParamByName("U")->SetAsInteger(ultimoDemo);
    q.Open();
    std::vector<long long> ordem;
    for (; !q.Eof(); q.Next()) {
      auto t = [&q](const char* n) {
        const rtl::Variant v = q.FieldByName(n)->Value();
        return v.IsNull() ? std::string() : rtl::FormatFloat("0", v.AsFloat());
      };
      auto s = [&q](const char* n) { return TextoDe(q.FieldByName(n)->Value()); };
      ordem.push_back(q.FieldByName("ID_FRETE_CTRC")->AsInteger());
      EXPECT_EQ(t("OBJETO_CUSTO_PAGAR"), c.objetoPagar);
      EXPECT_EQ(t("EMPENHO_PAGAR"), c.empenhoPagar);
      EXPECT_EQ(s("OBSERVACAO"), c.observacao);
      EXPECT_DOUBLE_EQ(q.FieldByName("VENCIMENTO_PAGAR")->AsDateTime().Value,
                       (hoje + c.diasPagar).Value);
      EXPECT_EQ(t("OBJETO_CUSTO_RECEBER"), c.objetoReceber);
      EXPECT_EQ(t("ESPECIE_COBRANCA_RECEBER"), c.especie);
      EXPECT_EQ(t("EMPENHO_RECEBER"), c.empenhoReceber);
      EXPECT_EQ(s("OBSERVACAO_RECEBER"), c.observacaoReceber);
      EXPECT_DOUBLE_EQ(q.FieldByName("VENCIMENTO_RECEBER")->AsDateTime().Value,
                       (hoje + c.diasReceber).Value);
    }
    EXPECT_EQ(ordem, (std::vector<long long>{b, a}));
    for (long long id : {a, b}) {
      EXPECT_EQ(Situacao(id), "I");
      EXPECT_EQ(!Scalar("SELECT SEQUENCIAL_NOTA_ENTRADA FROM ZELTA_PEC.FRETE_CTRC"
                        " WHERE ID_FRETE_CTRC = :ID",
                        {{"ID", id}})
                     .IsNull(),
                c.entrada);
      EXPECT_EQ(!Scalar("SELECT SEQUENCIAL_NOTA_SAIDA_FRETE FROM ZELTA_PEC.FRETE_CTRC"
                        " WHERE ID_FRETE_CTRC = :ID",
                        {{"ID", id}})
                     .IsNull(),
                c.saida);
    }
  }
}

TEST_F(ImpressaoFretesTest, ACostObjectThatIsNoNumberIsRefusedBeforeTheFirstBill) {
  GerarTitulo(0);
  TipoFrete(Tipo::Coligada);
  IncluiTituloPagar(1);
  const long long a = Frete({.numero = 48});
  const long long b = Frete({.numero = 49});
  ListaCom({a, b});
  ScriptedDialogs dialogs;
  dialogs.Modal("F_Fretes_CTRC_Titulo", Confirma([](TF_Fretes_CTRC_Titulo& t) {
                  // A code kept from the nature would be a number: the field is typed over.
                  // The toolbar's OK takes no focus: the field's exit does not run.
                  maos::Sobre(t.Edit1, "95O1");
                }));
  vcl::UserClick(lista->B_Print);
  ASSERT_EQ(erros.size(), 1u);
  EXPECT_NE(erros[0].find("deve ser um número: \"95O1\""), std::string::npos) << erros[0];
  erros.clear();
  EXPECT_EQ(Geracoes(), 0);
  EXPECT_EQ(Situacao(a), "P");
  EXPECT_EQ(Situacao(b), "P");
  EXPECT_TRUE(impressora.jobs.empty());
}

TEST_F(ImpressaoFretesTest, ASelectionMixingKindsOfBillsIsRefusedNamingThem) {
  // Without titles, a plain bill asks for none.
  GerarTitulo(0);
  IncluiTituloPagar(1);
  TipoFrete(Tipo::Coligada);
  const long long grupo = Frete({.numero = 50});
  // A second bill paid by the recipient, an outside firm.
  const long long proprio = Frete({.numero = 51});
  Exec("UPDATE ZELTA_PEC.FRETE_CTRC SET QUEMPAGA = 1 WHERE ID_FRETE_CTRC = :ID", {{"ID", proprio}});
  ListaCom({grupo, proprio});
  ScriptedDialogs dialogs;
  dialogs.Expect(DialogKind::MessageDlg, vcl::mrOk, "50 (coligada)");
  vcl::UserClick(lista->B_Print);
  EXPECT_NE(dialogs.Shown().back().text.find("51 (sem título"), std::string::npos);
  EXPECT_EQ(Geracoes(), 0);
  EXPECT_EQ(Situacao(grupo), "P");
}

TEST_F(ImpressaoFretesTest, TheListsOwnPageHoldsEveryBoxOfTheBill) {
  Exec(
      "INSERT INTO ZELTA_COOP.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, NOME, CIDADE, UF,"
      " CPF_CNPJ, INSCRICAO_PRODUTOR) VALUES (9801, 'Fazenda Santa Clara', 'Estrela', 'RS',"
      " '52998224725', '0870054321')");
  Exec(
      "INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, TIPO_PESSOA,"
      " CPF_CNPJ, ENDERECO, NUMERO, CIDADE, UF, RG_INSCRICAO)"
      " VALUES (9004, 9004, 'Armazéns Consignados Ltda', 'J', '33444555000163', 'Rua da Carga',"
      " '7', 'Canoas', 'RS', '0240012345')");
  std::string observacao = "Entregar pela manhã.\r\nDescarga paletizada\r\n";
  for (int i = 0; i < 9; ++i)
    observacao += "LINHA " + std::to_string(i) + " DO TEXTO LONGO PARA CORTE ";
  const long long rural = Frete({.numero = 52});
  Exec(
      "UPDATE ZELTA_PEC.FRETE_CTRC SET PROPRIEDADE_RURAL_REMETENTE = 1,"
      " ID_PROPRIEDADE_REMETENTE = 9801, ID_ENTIDADE_CONSIGNATARIO = 9004,"
      " ENDERECO_CONSIGNATARIO = 'Rua da Carga 7', CIDADE_CONSIGNATARIO = 'Canoas',"
      " UF_CONSIGNATARIO = 'RS', OBSERVACAO = :O, NUMERO_RNTRC = '12345678',"
      " SEGURADORA = 'Seguros do Sul', NUMERO_APOLICE = 'AP-77', RESPONSAVEL_SEGURO = 4,"
      " ALIQUOTA = 0, BASE_CALCULO = 0, VALOR_ICMS = 0, VALOR_SEC_CAT = 12.5,"
      " VALOR_DESPESAS = 1234.56, VALOR_PEDAGIO = 33.1, VALOR_OUTROS = 7, PESO_FRETE = 12500,"
      " QTDE_VOLUMES = 420, ESPECIE = 'CAIXAS', PESO_FATURA = 12480.75, TOTAL_FATURA = 152340.9,"
      " PLACA = 'IAB1C23', MARCA_VEICULO = 'VOLVO', CODIGO_FRETE = 31 WHERE ID_FRETE_CTRC = :ID",
      {{"O", observacao}, {"ID", rural}});
  const long long aPagar = Frete({.numero = 53});
  Exec(
      "UPDATE ZELTA_PEC.FRETE_CTRC SET QUEMPAGA = 1, ALIQUOTA = 12, BASE_CALCULO = 100,"
      " VALOR_ICMS = 12, ENDERECO_DESTINATARIO = 'Rua Própria 1' WHERE ID_FRETE_CTRC = :ID",
      {{"ID", aPagar}});
  ListaCom({rural, aPagar});
  ScriptedDialogs dialogs;
  dialogs.Modal("F_Fretes_CTRC_Titulo", Confirma());
  vcl::UserClick(lista->B_Print);
  EXPECT_TRUE(erros.empty()) << erros.front();
  ASSERT_EQ(impressora.jobs.size(), 1u);
  ASSERT_EQ(impressora.jobs[0].size(), 2u);
  const print::TTextPage& p = impressora.jobs[0][0];
  EXPECT_EQ(p.Linhas(), 48);
  EXPECT_EQ(p.Colunas(), 100);
  EXPECT_EQ(impressora.Paginas(), Gabarito("frete_ctrc_pagina.txt", impressora.Paginas()));
  // Paid by the sender: "X" at column 15; to be paid: at column 26.
  EXPECT_EQ(p.Celula(22, 15).Ch, "X");
  EXPECT_EQ(impressora.jobs[0][1].Celula(22, 26).Ch, "X");
  // Without a rate the tax boxes stay blank.
  EXPECT_EQ(p.TextoLinha(35).find("0,0", 58), std::string::npos);
  // The condensed amounts of line 35 are all there, none printed over another.
  const std::string linha35 = p.TextoLinha(35);
  for (const char* v : {"12500,00", "12,50", "1234,56", "33,10", "7,00"})
    EXPECT_NE(linha35.find(std::string(" ") + v + " "), std::string::npos)
        << v << " in " << linha35;
  // The remark: one running text, 54 then 56 characters a line, nothing past character 390.
  const std::vector<std::string> bloco = BlocoObservacaoFrete(lista->JanelaImpressao());
  auto letras = [](const std::string& t) {
    size_t n = 0;
    for (unsigned char ch : t) n += (ch & 0xC0) != 0x80;
    return n;
  };
  ASSERT_EQ(bloco.size(), 7u);
  EXPECT_EQ(bloco[0], "Entregar pela manhã.  Descarga paletizada  LINHA 0 DO ");
  for (size_t i = 1; i < bloco.size(); ++i) EXPECT_EQ(letras(bloco[i]), 56u) << i;
  EXPECT_EQ(bloco[6].substr(bloco[6].size() - 26), " SEGURADORA Seguros do Sul");
}

TEST_F(ImpressaoFretesTest, AConfiguredPrintoutIsCalledThroughItsNameAndAWrongNameChangesNothing) {
  const long long id = Frete({.numero = 54});
  // The billing module's own export.
  testsupport::ExportacaoDeTeste exportacao("ex_Impressao_Frete_CTRC_Dolmar",
                                            &ex_Impressao_Frete_CTRC_Dolmar);
  {
    Exec("UPDATE ZELTA.CONFIG_ZELTA SET IMPRIME_CTRC = ' ex_Impressao_Frete_CTRC_Dolmar '");
    ListaCom({id});
    ScriptedDialogs dialogs;
    dialogs.Modal("F_Fretes_CTRC_Titulo", Confirma());
    vcl::UserClick(lista->B_Print);
    EXPECT_TRUE(erros.empty()) << erros.front();
    EXPECT_EQ(Situacao(id), "I");
    ASSERT_EQ(impressora.jobs.size(), 1u);
    // The same page as the printout gives for the bill called directly.
    const std::string configurada = impressora.Paginas(0);
    Exec("UPDATE ZELTA_PEC.FRETE_CTRC SET SITUACAO = 'P' WHERE ID_FRETE_CTRC = :ID", {{"ID", id}});
    ListaCom({id});
    TF_Fretes_CTRC* j = &lista->JanelaImpressao();
    ImprimeFreteCTRCDolmar(j);
    ASSERT_EQ(impressora.jobs.size(), 2u);
    EXPECT_EQ(configurada, impressora.Paginas(1));
  }
  {
    ApagaGeracoes();
    Exec("UPDATE ZELTA_PEC.FRETE_CTRC SET SITUACAO = 'P' WHERE ID_FRETE_CTRC = :ID", {{"ID", id}});
    Exec("UPDATE ZELTA.CONFIG_ZELTA SET IMPRIME_CTRC = 'ex_impressao_frete_ctrc_DOLMAR'");
    impressora.jobs.clear();
    ListaCom({id});
    // The module shows the frame's messages in dialogs.
    const TMostraMensagem antes = MostraMensagensEmDialogos();
    ScriptedDialogs dialogs;
    dialogs.Modal("F_Fretes_CTRC_Titulo", Confirma());
    dialogs.Expect(DialogKind::MessageDlg, vcl::mrOk,
                   "Não foi possível executar a impressão do(s) Conhecimento(s) de Transportes "
                   "Rodoviário de Cargas!");
    vcl::UserClick(lista->B_Print);
    SetMostraMensagem(antes);
    EXPECT_EQ(dialogs.Shown().back().type, vcl::mtError);
    EXPECT_EQ(Geracoes(), 0);
    EXPECT_EQ(Situacao(id), "P");
    EXPECT_TRUE(impressora.jobs.empty());
  }
}

TEST_F(ImpressaoFretesTest, APrinterErrorPutsTheBillsBackToPendingWithoutNotes) {
  GerarTitulo(1);
  IncluiTituloPagar(1);
  const long long a = Frete({.numero = 55});
  const long long b = Frete({.numero = 56});
  ListaCom({a, b});
  impressora.falha = "impressora desligada";
  ScriptedDialogs dialogs;
  dialogs.Modal("F_Fretes_CTRC_Titulo",
                Confirma([](TF_Fretes_CTRC_Titulo& t) { maos::Digita(t.Edit1, "9501"); }));
  dialogs.Expect(DialogKind::MessageDlg, vcl::mrOk, "impressora desligada");
  vcl::UserClick(lista->B_Print);
  EXPECT_NE(dialogs.Shown().back().text.find("voltaram para a situação pendente"),
            std::string::npos);
  for (long long id : {a, b}) {
    EXPECT_EQ(Situacao(id), "P");
    EXPECT_TRUE(Scalar("SELECT SEQUENCIAL_NOTA_ENTRADA FROM ZELTA_PEC.FRETE_CTRC"
                       " WHERE ID_FRETE_CTRC = :ID",
                       {{"ID", id}})
                    .IsNull());
  }
}

TEST_F(ImpressaoFretesTest, PreviewShowsThePagesAndGeneratesNothing) {
  GerarTitulo(1);
  const long long id = Frete({.numero = 57});
  ListaCom({id});
  std::vector<print::TTextPage> vistas;
  auto antes = print::SetTextPreview([&](const std::vector<print::TTextPage>& p, bool botao) {
    vistas = p;
    EXPECT_FALSE(botao);
    return false;
  });
  ScriptedDialogs dialogs;
  vcl::UserClick(lista->B_Visualiza);
  print::SetTextPreview(antes);
  EXPECT_EQ(vistas.size(), 1u);
  EXPECT_EQ(Geracoes(), 0);
  EXPECT_EQ(Situacao(id), "P");
}

TEST_F(ImpressaoFretesTest, ReleaseForIssueGeneratesAndReleasesEverySelectedBill) {
  // On the demo's branch that issues CT-e; released without titles.
  Empresa(kEmpresaCTe);
  GerarTitulo(0);
  const long long a = Frete({.numero = 58});
  const long long b = Frete({.numero = 59});
  const long long c = Frete({.numero = 60, .cte = "E"});
  auto nota = [this](long long frete) {
    Exec(
        "INSERT INTO ZELTA_PEC.FRETE_CTRC_NOTA (ID_FRETE_CTRC_NOTA, ID_FRETE_CTRC, SERIE,"
        " NUMERO_DOCUMENTO) VALUES (:N, :F, '1', 777)",
        {{"N", hostdb::NextVal(db(), "ZELTA_PEC.SQ_FRETE_CTRC_NOTA")}, {"F", frete}});
  };
  nota(a);
  nota(b);
  {
    // A bill without transported invoices stops the release before any bill changes.
    ListaCom({a, b, c});
    EXPECT_TRUE(lista->b_liberar_emissao->Enabled());
    ScriptedDialogs dialogs;
    dialogs.Expect(DialogKind::MessageDlg, vcl::mrOk,
                   "Não é possível liberar o CTRC para emissão, pois não há notas transportadas "
                   "cadastradas!");
    vcl::UserClick(lista->b_liberar_emissao);
    EXPECT_NE(dialogs.Shown().back().text.find("60"), std::string::npos);
    EXPECT_EQ(Geracoes(), 0);
  }
  nota(c);
  ListaCom({a, b, c});
  ScriptedDialogs dialogs;
  vcl::UserClick(lista->b_liberar_emissao);
  EXPECT_TRUE(erros.empty()) << erros.front();
  EXPECT_EQ(Geracoes(), 3);
  for (long long id : {a, b, c}) {
    EXPECT_EQ(Texto("SELECT LIBERADO || SITUACAO_CTE || SITUACAO FROM ZELTA_PEC.FRETE_CTRC"
                    " WHERE ID_FRETE_CTRC = :ID",
                    {{"ID", id}}),
              "1DP")
        << id;
  }
}

}  // namespace

namespace {

class RelatorioManifestoTest : public ImpressaoFretesTest {
 protected:
  RelatorioManifestoTest() {
    Exec(
        "INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL)"
        " VALUES (99001, 'Supermercados Vale Verde Ltda')");
  }
  // A manifest of the bill with invoices numbered from `primeira`, one per value.
  long long Manifesto(long long frete, long long numero, const char* situacao, int notas,
                      long long primeira = 7001) {
    const long long id = hostdb::NextVal(db(), "ZELTA_PEC.SQ_MANIFESTO_CARGA");
    Exec(
        "INSERT INTO ZELTA_PEC.MANIFESTO_CARGA (ID_MANIFESTO_CARGA, NUMERO_MANIFESTO,"
        " DATA_EMISSAO, SITUACAO, OBSERVACAO, ID_FRETE_CTRC, CODIGO_EMPRESA)"
        " VALUES (:ID, :N, :D, :S, 'CONFERIR LACRES NA SAIDA', :F, 1)",
        {{"ID", id}, {"N", numero}, {"D", hoje}, {"S", situacao}, {"F", frete}});
    for (int i = 0; i < notas; ++i) {
      const long long nota = hostdb::NextVal(db(), "ZELTA_MAT.SQ_NOTA_SAIDA");
      Exec(
          "INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA,"
          " SERIE, SITUACAO, CODIGO_CLIENTE, VALOR_TOTAL) VALUES (:S, 1, :N, '1', 'F', 99001, :V)",
          {{"S", nota}, {"N", primeira + i}, {"V", 1000.5 + i}});
      Exec(
          "INSERT INTO ZELTA_PEC.ITEM_MANIFESTO_CARGA (ID_ITEM_MANIFESTO_CARGA,"
          " SEQUENCIAL_NOTA_SAIDA, VALOR_NOTA, ID_MANIFESTO_CARGA)"
          " VALUES (:I, :S, :V, :M)",
          {{"I", hostdb::NextVal(db(), "ZELTA_PEC.SQ_ITEM_MANIFESTO_CARGA")},
           {"S", nota},
           {"V", 1000.5 + i},
           {"M", id}});
    }
    return id;
  }
  std::string SituacaoManifesto(long long id) {
    return Texto("SELECT SITUACAO FROM ZELTA_PEC.MANIFESTO_CARGA WHERE ID_MANIFESTO_CARGA = :ID",
                 {{"ID", id}});
  }
};

TEST_F(RelatorioManifestoTest, ThirtyThreeInvoicesFillAPageAndTheSecondHoldsOnlyTheFooter) {
  const long long frete = Frete({.numero = 61, .situacao = "I"});
  Exec("UPDATE ZELTA_PEC.FRETE_CTRC SET PLACA = 'IAB1C23' WHERE ID_FRETE_CTRC = :F",
       {{"F", frete}});
  const long long manifesto = Manifesto(frete, 12, "G", 33);
  // A cancelled manifest of the same bill is neither printed nor marked.
  const long long cancelado = Manifesto(frete, 13, "C", 1, 8001);
  ListaCom({frete});
  EXPECT_TRUE(lista->B_ImprimeManifesto->Enabled());
  lista->RDprint.OpcoesPreview.Preview = false;
  ScriptedDialogs dialogs;
  vcl::UserClick(lista->B_ImprimeManifesto);
  EXPECT_TRUE(erros.empty()) << erros.front();
  ASSERT_EQ(impressora.jobs.size(), 1u);
  ASSERT_EQ(impressora.jobs[0].size(), 2u);
  EXPECT_EQ(impressora.jobs[0][0].Colunas(), 170);
  EXPECT_EQ(impressora.jobs[0][0].Linhas(), 51);
  // The report's dates are the workstation's: the golden page takes them out.
  std::string paginas = impressora.Paginas();
  int a = 0, m = 0, d = 0;
  rtl::DecodeDate(rtl::Date(), a, m, d);
  auto troca = [&paginas](const std::string& de, const std::string& para) {
    for (std::size_t p; (p = paginas.find(de)) != std::string::npos;)
      paginas.replace(p, de.size(), para);
  };
  troca(std::to_string(a), "AAAA");
  troca(rtl::FormatFloat("00", d) + " DE ", "DD DE ");
  // The month's name, padded to the next "DE", becomes a name of one width.
  const std::string mes = rtl::AnsiUpperCase(NomeMes(m));
  for (std::size_t p; (p = paginas.find(mes + " ")) != std::string::npos;) {
    std::size_t fim = p + mes.size();
    while (fim < paginas.size() && paginas[fim] == ' ') ++fim;
    paginas.replace(p, fim - p, "MES" + std::string(fim - p - 3, ' '));
    // Its attribute span, on the line below, ends where the name does.
    const std::size_t barra = paginas.rfind('|', p);
    const std::size_t abaixo = paginas.find("\n   @", p);
    if (barra == std::string::npos || abaixo == std::string::npos) continue;
    const std::size_t coluna = p - barra;
    const std::string span =
        " " + std::to_string(coluna) + "-" + std::to_string(coluna + mes.size() - 1) + " ";
    const std::size_t q = paginas.find(span, abaixo);
    if (q != std::string::npos && q < paginas.find('\n', abaixo + 1))
      paginas.replace(q, span.size(), " " + std::to_string(coluna) + "-MES ");
  }
  EXPECT_EQ(paginas, Gabarito("manifesto_conferencia.txt", paginas));
  for (int linha = 1; linha <= 44; ++linha)
    EXPECT_EQ(impressora.jobs[0][1].TextoLinha(linha), "") << linha;
  EXPECT_NE(impressora.jobs[0][1].TextoLinha(45).find("CONFERIR LACRES NA SAIDA"),
            std::string::npos);
  EXPECT_EQ(SituacaoManifesto(manifesto), "I");
  EXPECT_EQ(SituacaoManifesto(cancelado), "C");
}

TEST_F(RelatorioManifestoTest, APrinterErrorAPreviewOrNoInvoicesLeaveTheManifestGenerated) {
  struct Caso {
    const char* nome;
    int notas;
    bool preview;
    const char* falha;
    const char* mensagem;
  };
  const Caso casos[] = {
      {"printer error", 2, false, "sem papel", "sem papel"},
      {"preview", 2, true, "", nullptr},
      {"no invoices", 0, false, "", "não têm notas fiscais"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    ApagaMeusFretes();
    const long long frete = Frete({.numero = 62, .situacao = "I"});
    const long long manifesto = Manifesto(frete, 20, "G", c.notas, 7100);
    ListaCom({frete});
    lista->RDprint.OpcoesPreview.Preview = c.preview;
    impressora.falha = c.falha;
    bool visto = false;
    auto antes = print::SetTextPreview([&](const std::vector<print::TTextPage>&, bool botao) {
      visto = true;
      EXPECT_FALSE(botao);
      return false;
    });
    ScriptedDialogs dialogs;
    if (c.mensagem) dialogs.Expect(DialogKind::MessageDlg, vcl::mrOk, c.mensagem);
    vcl::UserClick(lista->B_ImprimeManifesto);
    print::SetTextPreview(antes);
    EXPECT_EQ(visto, c.preview);
    EXPECT_EQ(SituacaoManifesto(manifesto), "G");
    impressora.falha.clear();
    Exec("DELETE FROM ZELTA_PEC.ITEM_MANIFESTO_CARGA WHERE ID_MANIFESTO_CARGA = :M",
         {{"M", manifesto}});
    Exec("DELETE FROM ZELTA_PEC.MANIFESTO_CARGA WHERE ID_MANIFESTO_CARGA = :M", {{"M", manifesto}});
  }
}

TEST(NumerosNotasTest, TheBillsListOfInvoiceNumbersIsReadOnceEach) {
  EXPECT_EQ(NumerosNotas(" 101, 102,,103 ,101"), (std::vector<std::string>{"101", "102", "103"}));
  EXPECT_TRUE(NumerosNotas(" , ").empty());
}

}  // namespace

namespace {

TEST_F(FretesTest, TheDemoHoldsGroupOutsidePartyAndPlainBillsAndAManifest) {
  struct Caso {
    int empresa;
    long long numero;
    bool coligada, terceiros;
  };
  for (const Caso& c :
       {Caso{76, 1, true, false}, Caso{76, 2, false, true}, Caso{1, 1202, false, false}}) {
    SCOPED_TRACE(std::to_string(c.empresa) + "/" + std::to_string(c.numero));
    const rtl::Variant id = Scalar(
        "SELECT ID_FRETE_CTRC FROM ZELTA_PEC.FRETE_CTRC WHERE CODIGO_EMPRESA = :E"
        " AND NUMERO_CTRC = :N",
        {{"E", c.empresa}, {"N", c.numero}});
    ASSERT_FALSE(id.IsNull());
    const TCondicoesTitulo t = CondicoesTitulo(db(), id, false);
    EXPECT_EQ(t.coligada, c.coligada);
    EXPECT_EQ(t.terceiros, c.terceiros);
  }
  const rtl::Variant impresso = Scalar(
      "SELECT ID_FRETE_CTRC FROM ZELTA_PEC.FRETE_CTRC WHERE CODIGO_EMPRESA = 76"
      " AND SITUACAO = 'I'");
  print::TRDprint rd;
  rd.Abrir();
  EXPECT_EQ(ComporRelatorioManifesto(rd, db(), impresso, "Lajeado", hoje), 2);
  EXPECT_EQ(NumerosNotas(Texto("SELECT NOTAS_MANIFESTO FROM ZELTA_PEC.FRETE_CTRC"
                               " WHERE ID_FRETE_CTRC = :F",
                               {{"F", impresso}}))
                .size(),
            2u);
}

}  // namespace
