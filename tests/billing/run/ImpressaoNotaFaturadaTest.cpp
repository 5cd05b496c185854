// Printing from the billed-invoice list as the clerk does it: the invoices through the
// configured printout (a test one bound by name, or Sablor's form), the numbering, the value
// check, the NF-e refusals, the trade bills, the delivery order and the document without fiscal
// validity; two workstations printing at once.
#include <gtest/gtest.h>

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "billing/run/ImpressaoNotaFaturada.h"
#include "billing/run/U_Faturamento_Mensagem.h"
#include "billing/run/U_Nota_Faturada.h"
#include "billing/run/U_Numero_Nota.h"
#include "frame/DataModuleLibrary.h"
#include "frame/reports/U_Preview.h"
#include "hostdb/Demo.h"
#include "platform/data/Driver.h"
#include "platform/print/EscP.h"
#include "platform/print/ReportRender.h"
#include "platform/vcl/PrintPreview.h"
#include "platform/vcl/Simulate.h"
#include "printouts/ConsultasDuplicata.h"
#include "printouts/Impressao.h"
#include "printouts/saida/Layouts.h"
#include "tests/platform/print/CommandOutput.h"
#include "tests/printouts/Fixtures.h"
#include "tests/billing/NumeracaoNota.h"
#include "tests/printouts/NotaFaturadaDupla.h"
#include "tests/support/ExportacaoTeste.h"
#include "tests/support/Screenshot.h"
#include "tests/support/ScriptedResponder.h"

namespace {

using testeimpressao::BancoArquivo;
using testeimpressao::Impressora;
using vcl::DialogKind;

std::vector<std::int64_t> Chave(data::TDatabase& db, int chave) {
  data::TQuery q(&db);
  q.SetSQLText("SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = :C ORDER BY NUMERO");
  q.ParamByName("C")->SetAsInteger(chave);
  q.Open();
  std::vector<std::int64_t> v;
  for (; !q.Eof(); q.Next()) v.push_back(q.Fields()[0]->AsInteger());
  return v;
}

// What the test printouts read of the list.
struct Leitura {
  int chamadas = 0;
  std::vector<std::int64_t> chave0, chave1;
  std::string clausulaIn, sqlImpressao, sqlDuplicata;
  double controla = -1, inicial = -1;
  bool verificou = true;
};
Leitura lida;

// Numbers the invoices of key list 0 as a layout does and writes them back with the list's
// block.
void ExportacaoTesteNota(TF_Nota_Faturada*& j) {
  ++lida.chamadas;
  data::TDatabase& db = j->Database();
  lida.chave0 = Chave(db, 0);
  lida.clausulaIn = j->clausula_in();
  lida.controla = j->controla_formulario();
  lida.inicial = j->numero_nota_inicial();
  lida.sqlImpressao = j->sql_impressao();
  for (std::int64_t nota : lida.chave0) {
    double numero = j->controla_formulario() > 0
                        ? j->numero_nota_inicial()
                        : hostdb::Scalar(db,
                                         "SELECT SEQUENCIA_NOTA + 1 FROM ZELTA_MAT.NOTA_SAIDA_SEQUENCIA"
                                         " WHERE CODIGO_EMPRESA = 1")
                              .AsFloat();
    data::TQuery& q = j->Q_Atualiza_Nota();
    q.ParamByName("nota")->SetValue(rtl::Variant(numero));
    q.ParamByName("sequencial_nota_saida")->SetValue(rtl::Variant(nota));
    q.ParamByName("sequencial_pedido")
        ->SetValue(hostdb::Scalar(db,
                                  "SELECT SEQUENCIAL_PEDIDO FROM ZELTA_MAT.NOTA_SAIDA"
                                  " WHERE SEQUENCIAL_NOTA_SAIDA = :N",
                                  {{"N", nota}}));
    q.ParamByName("empresa")->SetValue(rtl::Variant(1));
    q.ExecSQL();
    if (j->controla_formulario() > 0) j->numero_nota_inicial() = numero + 1;
  }
}

void ExportacaoTesteDuplicata(TF_Nota_Faturada*& j) {
  ++lida.chamadas;
  lida.chave0 = Chave(j->Database(), 0);
  lida.chave1 = Chave(j->Database(), 1);
  lida.clausulaIn = j->clausula_in();
  lida.verificou = j->VerificouCondEspeciais();
  lida.sqlDuplicata = j->sql_impressao_duplicata();
}

// Another workstation's print of one invoice on its own connection.
void OutraEstacao(data::TDatabase& db, std::int64_t nota) {
  NotaFaturadaDupla j(db);
  j.Seleciona({nota});
  TF_Nota_Faturada* f = &j;
  ImprimeNotaSaidaSablor(f);
}

class ImpressaoLista : public ::testing::Test {
 protected:
  ImpressaoLista() {
    SetDatabase1(&db());
    vcl::Application->OnException = [this](vcl::TObject*, const std::exception& e) {
      erros.push_back(e.what());
    };
    lida = {};
    Exec("UPDATE ZELTA.CONFIG_ZELTA SET CONTROLA_FORMULARIO = 0,"
         " IMPRIME_NOTA_SAIDA = 'ex_teste_nota', IMPRIME_DUPLICATA = 'ex_teste_duplicata'");
    Exec("UPDATE ZELTA_VEN.PARAMETROS SET UTILIZA_NFE = 0");
    Exec("UPDATE ZELTA_FIS.EMPRESA SET RAMO_ATIVIDADE = 'FRIG', CODIGO_PAIS = '55'");
    Exec("UPDATE ZELTA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 1199 WHERE CODIGO_EMPRESA = 1");
  }
  ~ImpressaoLista() override {
    if (lista) lista->Free();
    CriaNFeImpressao = nullptr;
    vcl::Application->OnException = nullptr;
    SetDatabase1(nullptr);
  }
  data::TDatabase& db() { return banco.Db(); }
  std::int64_t Exec(const std::string& sql, hostdb::Binds b = {}) {
    return hostdb::Exec(db(), sql, b);
  }
  std::string Texto(const std::string& sql, hostdb::Binds b = {}) {
    return testeimpressao::Texto(db(), sql, std::move(b));
  }
  // An invoice of the list's load, in situation 'G' unless told.
  std::int64_t Nota(const char* situacao = "G", int itens = 2) {
    hostdb::TNotaDemo n;
    n.Itens = hostdb::ItensDemo(itens);
    n.Situacao = situacao;
    n.Romaneio = romaneio;
    hostdb::TNotaCriada c = hostdb::CriaNotaDemo(db(), n);
    if (romaneio == 0)
      romaneio = hostdb::Scalar(db(),
                                "SELECT SEQUENCIAL_ROMANEIO FROM ZELTA_MAT.NOTA_SAIDA"
                                " WHERE SEQUENCIAL_NOTA_SAIDA = :N",
                                {{"N", c.Sequencial}})
                     .AsInteger();
    pedidos[c.Sequencial] = c.Pedido;
    return c.Sequencial;
  }
  void Abre() {
    lista = vcl::Create<TF_Nota_Faturada_Lista>(nullptr);
    lista->FonteCarga = [this] {
      TCargaNotas c;
      c.sequencial_romaneio = romaneio;
      c.codigo_empresa = 1;
      c.empresa_escolhida = 1;
      return c;
    };
    lista->Show();
  }
  void Marca(std::int64_t nota) {
    data::TQuery& q = *lista->Q_Nota_Fiscal;
    data::TBookmark atual = q.GetBookmark();
    ASSERT_TRUE(q.Locate("SEQUENCIAL_NOTA_SAIDA", rtl::Variant(nota)));
    int linha = q.IndexOfBookmark(q.GetBookmark());
    q.GotoBookmark(atual);
    lista->DBGrid1->UserClickCell(linha, 0, vcl::ssCtrl);
  }
  std::string Situacao(std::int64_t nota) {
    return Texto("SELECT SITUACAO FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :N",
                 {{"N", nota}});
  }
  std::string Numero(std::int64_t nota) {
    return Texto("SELECT NOTA_SAIDA FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :N",
                 {{"N", nota}});
  }
  std::string Sequencia() {
    return Texto("SELECT SEQUENCIA_NOTA FROM ZELTA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1");
  }

  BancoArquivo banco;
  Impressora impressora;
  testsupport::ScriptedDialogs dialogos;
  testsupport::ExportacaoDeTeste exportaNota{"ex_teste_nota", &ExportacaoTesteNota};
  testsupport::ExportacaoDeTeste exportaDuplicata{"ex_teste_duplicata", &ExportacaoTesteDuplicata};
  std::int64_t romaneio = 0;
  std::map<std::int64_t, std::int64_t> pedidos;
  TF_Nota_Faturada_Lista* lista = nullptr;
  std::vector<std::string> erros;
};

// ------------------------------------------------------------------ invoices

TEST_F(ImpressaoLista, InvoicePrintFilesTheChosenInvoicesAndCallsThePrintoutOrTheNFe) {
  struct Caso {
    const char* nome;
    const char* ramo;
    int utilizaNfe, ambiente, semValidade;
    bool hookNFe;
    // expected
    bool impressao, nfe, documento;
  };
  const Caso casos[] = {
      {"FRIG sem NF-e", "FRIG", 0, 0, 0, false, true, false, false},
      {"AGRI sem NF-e", "AGRI", 0, 0, 0, false, true, false, false},
      {"homologação: NF-e e impressão", "FRIG", 1, 2, 0, true, true, true, false},
      {"produção: só NF-e", "FRIG", 1, 1, 0, true, false, true, false},
      {"produção sem validade fiscal: documento", "FRIG", 1, 1, 1, false, false, false, true},
  };
  int base = 900000;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    base += 100;
    Exec("UPDATE ZELTA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = :B WHERE CODIGO_EMPRESA = 1",
         {{"B", base}});
    Exec("DELETE FROM ZELTA.CLAUSULA_IN");
    Exec("UPDATE ZELTA_FIS.EMPRESA SET RAMO_ATIVIDADE = :R", {{"R", std::string(c.ramo)}});
    Exec("UPDATE ZELTA_VEN.PARAMETROS SET UTILIZA_NFE = :U, IDENTIFICACAO_AMBIENTE_NFE = :A",
         {{"U", c.utilizaNfe}, {"A", c.ambiente}});
    Exec("UPDATE ZELTA_VEN.CATEGORIA_PEDIDO SET GERA_DOC_SEM_VALIDADE_FISCAL = :G",
         {{"G", c.semValidade}});
    romaneio = 0;
    std::int64_t a = Nota(), cancelada = Nota("C"), denegada = Nota("R"), b = Nota();
    std::vector<std::int64_t> enviadas;
    if (c.hookNFe)
      CriaNFeImpressao = [&](vcl::TComponent*) {
        struct NFe : INFeImpressao {
          std::vector<std::int64_t>& e;
          explicit NFe(std::vector<std::int64_t>& v) : e(v) {}
          void gerarNFe(const std::vector<std::int64_t>& nronf, int count, int funcao, double nfini,
                        const std::string& tpnf) override {
            EXPECT_EQ(nronf.size(), 200u);
            EXPECT_EQ(funcao, 1);
            EXPECT_EQ(nfini, -1);
            EXPECT_EQ(tpnf, "F");
            e.assign(nronf.begin(), nronf.begin() + count);
          }
        };
        return std::unique_ptr<INFeImpressao>(new NFe(enviadas));
      };
    lida = {};
    Abre();
    for (std::int64_t n : {a, cancelada, denegada, b}) Marca(n);
    bool documento = false;
    if (c.documento)
      dialogos.Modal("F_Preview", [&](vcl::TForm& f) {
        documento = true;
        f.SetModalResult(vcl::mrCancel);
      });
    vcl::UserClick(lista->b_imprime_nota);
    EXPECT_TRUE(erros.empty()) << erros.front();
    EXPECT_EQ(dialogos.Pending(), 0);
    // Every company's chosen invoices under key 0; the text list for the others only.
    EXPECT_EQ(Chave(db(), 0), (std::vector<std::int64_t>{a, b}));
    const std::string texto = std::to_string(a) + "," + std::to_string(b);
    EXPECT_EQ(lista->clausula_in, std::string(c.ramo) == "FRIG" ? "" : texto);
    EXPECT_EQ(lida.chamadas, c.impressao ? 1 : 0);
    if (c.impressao) {
      EXPECT_EQ(lida.chave0, (std::vector<std::int64_t>{a, b}));
      EXPECT_EQ(lida.controla, 0);
      EXPECT_FALSE(lida.sqlImpressao.empty());
      // Printed and numbered by the printout; the list shows it after its refresh.
      EXPECT_EQ(Situacao(a), "I");
      EXPECT_EQ(Numero(a), std::to_string(base + 1));
      EXPECT_EQ(Numero(b), std::to_string(base + 2));
      EXPECT_EQ(Sequencia(), std::to_string(base + 2));
      EXPECT_EQ(Texto("SELECT MIN(T.NUMERO_TITULO) FROM ZELTA_FIN.TITULO_RECEBER T,"
                      " ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER R"
                      " WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"
                      "   AND R.SEQUENCIAL_NOTA_SAIDA = :S",
                      {{"S", a}}),
                std::to_string(base + 1) + "-1");
      ASSERT_TRUE(lista->Q_Nota_Fiscal->Locate("SEQUENCIAL_NOTA_SAIDA", rtl::Variant(a)));
      EXPECT_EQ(lista->Q_Nota_Fiscal->FieldByName("DESCRICAO_SITUACAO")->AsString(), "Impressa");
    }
    EXPECT_EQ(enviadas, c.nfe ? (std::vector<std::int64_t>{a, b}) : std::vector<std::int64_t>{});
    EXPECT_EQ(documento, c.documento);
    if (c.documento) {
      EXPECT_EQ(Situacao(a), "G");  // shown, not printed
    }
    CriaNFeImpressao = nullptr;
    lista->Free();
    lista = nullptr;
  }
}

TEST_F(ImpressaoLista, WithoutTheNFeWindowOrPast200InvoicesNothingIsNumbered) {
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET CONTROLA_FORMULARIO = 1");
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET UTILIZA_NFE = 1, IDENTIFICACAO_AMBIENTE_NFE = 2");
  std::int64_t a = Nota();
  Abre();
  Marca(a);
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                  "A emissão de NF-e ainda não está disponível nesta tela: nenhuma nota foi "
                  "numerada nem impressa.");
  vcl::UserClick(lista->b_imprime_nota);
  EXPECT_EQ(dialogos.Pending(), 0);  // no numbering dialog
  EXPECT_EQ(lida.chamadas, 0);
  EXPECT_EQ(Sequencia(), "1199");
  lista->Free();
  lista = nullptr;

  // 201 invoices for the NF-e: refused before the numbering dialog.
  CriaNFeImpressao = [](vcl::TComponent*) -> std::unique_ptr<INFeImpressao> {
    ADD_FAILURE() << "handed to the NF-e";
    return nullptr;
  };
  for (int k = 1; k <= 200; ++k)
    Exec("INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA,"
         " SITUACAO, SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO, CODIGO_CLIENTE, SERIE, ESPECIE,"
         " VALOR_TOTAL, ORIGEM)"
         " SELECT N.SEQUENCIAL_NOTA_SAIDA + :K, 1, 5000 + :K, 'G', N.SEQUENCIAL_PEDIDO,"
         " N.SEQUENCIAL_ROMANEIO, N.CODIGO_CLIENTE, '1', 'NF', 10, 'A'"
         "   FROM ZELTA_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_NOTA_SAIDA = :A",
         {{"A", a}, {"K", 100000 + k}});
  Abre();
  vcl::UserClick(lista->b_Selecionar);
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                  "Selecione no máximo 200 notas para a NF-e: foram selecionadas 201.");
  vcl::UserClick(lista->b_imprime_nota);
  EXPECT_EQ(dialogos.Pending(), 0);
  EXPECT_EQ(Sequencia(), "1199");
  EXPECT_TRUE(erros.empty()) << erros.front();
}

TEST_F(ImpressaoLista, TheNumberingDialogProposesAsksAndRefuses) {
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET CONTROLA_FORMULARIO = 1");
  std::int64_t a = Nota(), usada = Nota("I");
  Exec("UPDATE ZELTA_MAT.NOTA_SAIDA SET NOTA_SAIDA = 880, SERIE = '1', ESPECIE = 'NF'"
       " WHERE SEQUENCIAL_NOTA_SAIDA = :U",
       {{"U", usada}});
  Exec("UPDATE ZELTA_MAT.NOTA_SAIDA SET NOTA_SAIDA = 777 WHERE SEQUENCIAL_NOTA_SAIDA = :A",
       {{"A", a}});
  // A number the series' counter handed out that no invoice holds yet (NF and NFE count as one):
  // the proposal follows the counter, not the highest invoice, and takes no number.
  const std::int64_t dado =
      hostdb::Scalar(db(), "SELECT ZELTA_MAT.GERAR_NUMERO_NFE(1, 'NS', 'NFE', '1') FROM DUAL")
          .AsInteger();
  ASSERT_GT(dado, 880);
  // The series' counter: a number printed on a form is one the series has handed out.
  std::int64_t contador = dado;
  const std::string primeira = std::to_string(dado + 1);
  struct Caso {
    const char* nome;
    std::string digitado;
    bool confirma;
    int respostaPergunta;  // 0: no question expected
    const char* mensagem;  // the refusal shown, or ""
    bool imprime;
  };
  const Caso casos[] = {
      {"a proposta confirmada", primeira, true, 0, "", true},
      {"outro número, confirmado", "2000", true, vcl::mrYes, "", true},
      {"outro número, não", "2000", true, vcl::mrNo, "", false},
      {"número já usado", "880", true, vcl::mrYes,
       " Já existe uma Nota impressa com este mesmo número!", false},
      {"cancelado", "2000", false, 0, "", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const std::string proposta = std::to_string(contador + 1);
    Exec("UPDATE ZELTA_MAT.NOTA_SAIDA SET SITUACAO = 'G', NOTA_SAIDA = 777"
         " WHERE SEQUENCIAL_NOTA_SAIDA = :A",
         {{"A", a}});
    lida = {};
    Abre();
    Marca(a);
    std::string mostrado;
    testsupport::RespondeNumeracao(dialogos, c.digitado, c.confirma, &mostrado);
    if (c.respostaPergunta)
      dialogos.Expect(DialogKind::MessageDlg, c.respostaPergunta,
                      "A última Nota de Saída impressa foi a " + proposta +
                          "\rConfirma a Impressão da Nota de número: " + c.digitado + "?");
    if (*c.mensagem) dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, c.mensagem);
    vcl::UserClick(lista->b_imprime_nota);
    EXPECT_EQ(dialogos.Pending(), 0);
    EXPECT_TRUE(erros.empty()) << erros.front();
    EXPECT_EQ(mostrado, proposta);
    EXPECT_EQ(lida.chamadas, c.imprime ? 1 : 0);
    if (c.imprime) {
      EXPECT_EQ(lida.inicial, std::stod(c.digitado));
      EXPECT_EQ(Numero(a), c.digitado);
      EXPECT_EQ(lista->numero_nota_inicial, std::stod(c.digitado) + 1);
      contador = std::max<std::int64_t>(contador, std::stoll(c.digitado));
    }
    lista->Free();
    lista = nullptr;
  }

  // A typed text that is no number.
  Abre();
  Marca(a);
  dialogos.Modal("F_Numero_Nota", [&](vcl::TForm& f) {
    auto& n = static_cast<TF_Numero_Nota&>(f);
    n.ok = true;
    lista->v_aux = "12a";
    n.SetModalResult(vcl::mrOk);
  });
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Número Inválido!");
  vcl::UserClick(lista->b_imprime_nota);
  EXPECT_EQ(dialogos.Pending(), 0);
  EXPECT_EQ(lida.chamadas, 0);
  // None of the proposals took a number: the next is the one after the forms printed.
  EXPECT_EQ(hostdb::Scalar(db(), "SELECT ZELTA_MAT.GERAR_NUMERO_NFE(1, 'NS', 'NF', '1') FROM DUAL")
                .AsInteger(),
            contador + 1);
}

TEST_F(ImpressaoLista, AOneCentDifferenceAsksAndTheLockLeavesOnlySair) {
  std::int64_t a = Nota();
  Exec("UPDATE ZELTA_FIN.TITULO_RECEBER SET VALOR = VALOR - 0.01 WHERE SEQUENCIAL_TITULO_RECEBER ="
       " (SELECT MIN(SEQUENCIAL_TITULO_RECEBER) FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER"
       "   WHERE SEQUENCIAL_NOTA_SAIDA = :A)",
       {{"A", a}});
  struct Caso {
    int travar;
    bool sim;  // the clerk's answer
    bool imprime;
  };
  for (const Caso& c : {Caso{0, true, true}, Caso{0, false, false}, Caso{1, false, false}}) {
    SCOPED_TRACE(c.travar);
    Exec("UPDATE ZELTA_VEN.PARAMETROS SET TRAVAR_FAT_VALOR_DIVERGENTE = :T", {{"T", c.travar}});
    Exec("UPDATE ZELTA_MAT.NOTA_SAIDA SET SITUACAO = 'G' WHERE SEQUENCIAL_NOTA_SAIDA = :A",
         {{"A", a}});
    lida = {};
    Abre();
    Marca(a);
    dialogos.Modal("F_Faturamento_Mensagem", [&](vcl::TForm& f) {
      auto& m = static_cast<TF_Faturamento_Mensagem&>(f);
      EXPECT_EQ(m.Label1->Caption().rfind("O Valor do Pedido " + std::to_string(pedidos[a]) +
                                              " (R$ ",
                                          0),
                0u)
          << m.Label1->Caption();
      EXPECT_NE(m.Label1->Caption().find(") não confere "), std::string::npos);
      EXPECT_EQ(m.Label2->Caption().rfind("com o valor do Título (R$ ", 0), 0u);
      const bool pergunta = m.Label2->Caption().find("Deseja continuar?") != std::string::npos;
      EXPECT_EQ(pergunta, c.travar == 0);
      EXPECT_EQ(m.BitBtn3->Visible(), c.travar == 0);
      EXPECT_EQ(m.BitBtn2->Caption(), c.travar ? "&Sair" : "&Não");
      EXPECT_EQ(m.BitBtn2->Left(), c.travar ? 240 : 320);
      EXPECT_EQ(m.BitBtn2->Font().Color, c.travar ? vcl::clBlack : vcl::clRed);
      if (c.travar) testsupport::Screenshot(m, "F_Faturamento_Mensagem_Sair");
      vcl::UserClick(c.sim ? m.BitBtn3 : m.BitBtn2);
    });
    vcl::UserClick(lista->b_imprime_nota);
    EXPECT_EQ(dialogos.Pending(), 0);
    EXPECT_EQ(lida.chamadas, c.imprime ? 1 : 0);
    lista->Free();
    lista = nullptr;
  }
}

TEST_F(ImpressaoLista, AMissingPrintoutIsReportedAndTheListRefreshed) {
  std::int64_t a = Nota();
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET IMPRIME_NOTA_SAIDA = 'ex_nao_existe'");
  Abre();
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                  "ATENÇÃO: É necessário selecionar a(s) nota(s) !");
  vcl::UserClick(lista->b_imprime_nota);  // nothing marked
  Marca(a);
  Exec("UPDATE ZELTA_MAT.NOTA_SAIDA SET OBSERVACOES = 'alterada' WHERE SEQUENCIAL_NOTA_SAIDA = :A",
       {{"A", a}});
  vcl::UserClick(lista->b_imprime_nota);
  ASSERT_EQ(impressora.mensagens.size(), 1u);
  EXPECT_EQ(impressora.mensagens[0], "Não foi possível executar a impressão da(s) nota(s)!");
  EXPECT_EQ(lista->Q_Nota_Fiscal->FieldByName("OBSERVACOES")->AsString(), "alterada");
  EXPECT_TRUE(erros.empty()) << erros.front();
}

// ------------------------------------------------------------------ Sablor's form from the list

TEST_F(ImpressaoLista, SablorsFormCalledFromTheListPrintsItsGoldenPage) {
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET IMPRIME_NOTA_SAIDA = ' ex_ImpressaoNotaSaidaSablor '");
  testsupport::ExportacaoDeTeste sablor{"ex_ImpressaoNotaSaidaSablor", &ImprimeNotaSaidaSablor};
  std::int64_t a = Nota("F");
  Exec("UPDATE ZELTA_VEN.ENTIDADE SET CODIGO_ENTIDADE = 321 WHERE ID_ENTIDADE ="
       " (SELECT CODIGO_CLIENTE FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :S)",
       {{"S", a}});
  Exec("UPDATE ZELTA_VEN.PEDIDO SET NUMERO_PEDIDO = 4512 WHERE SEQUENCIAL_PEDIDO = :P",
       {{"P", pedidos[a]}});
  Abre();
  Marca(a);
  vcl::UserClick(lista->b_imprime_nota);
  EXPECT_TRUE(erros.empty()) << erros.front();
  ASSERT_EQ(impressora.impressos.size(), 1u);
  const auto& pagina = impressora.impressos[0][0];
  EXPECT_EQ(print::TextoPagina(pagina, 1), testeimpressao::PaginaDoGabarito("sablor.txt", pagina));
  EXPECT_EQ(print::EscPVisivel(impressora.bytes[0]),
            print::EscPVisivel(testeimpressao::Gabarito("sablor.prn")));
  EXPECT_EQ(Situacao(a), "I");
  EXPECT_EQ(Numero(a), "1200");
}

// The text printer's set-up answered by the clerk: the preview prints and writes nothing; a
// printer and two copies reach the job.
TEST_F(ImpressaoLista, TheTextPrintersSetupChoicesReachTheJob) {
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET IMPRIME_NOTA_SAIDA = 'ex_ImpressaoNotaSaidaSablor'");
  testsupport::ExportacaoDeTeste sablor{"ex_ImpressaoNotaSaidaSablor", &ImprimeNotaSaidaSablor};
  auto antesSetup = print::SetTextPrinterSetupDialog(vcl::TextPrinterSetupDialog);
  std::vector<print::TTextPrintJob> jobs;
  auto antesSaida = print::SetTextPrinterOutput([&](const print::TTextPrintJob& j) {
    jobs.push_back(j);
    jobs.back().Paginas = nullptr;
  });
  std::int64_t a = Nota("F");
  Abre();
  Marca(a);
  dialogos.Modal("ConfiguraImpressora", [&](vcl::TForm& f) {
    auto& s = dynamic_cast<vcl::TPrinterSetupForm&>(f);
    vcl::UserClick(s.chkVisualizar);
    vcl::UserClick(s.btnOK);
  });
  vcl::UserClick(lista->b_imprime_nota);
  EXPECT_EQ(impressora.previstos.size(), 1u);
  EXPECT_TRUE(jobs.empty());
  EXPECT_EQ(Situacao(a), "F");
  EXPECT_EQ(Sequencia(), "1199");

  dialogos.Modal("ConfiguraImpressora", [&](vcl::TForm& f) {
    auto& s = dynamic_cast<vcl::TPrinterSetupForm&>(f);
    EXPECT_TRUE(s.chkVisualizar->Checked());  // the printer keeps the last choice
    vcl::UserClick(s.chkVisualizar);
    vcl::UserReplaceText(s.cbImpressora, "EPSON_FX");
    s.edCopias->UserType("2");
    vcl::UserClick(s.btnOK);
  });
  vcl::UserClick(lista->b_imprime_nota);
  EXPECT_EQ(dialogos.Pending(), 0);
  EXPECT_TRUE(erros.empty()) << erros.front();
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0].Impressora, "EPSON_FX");
  EXPECT_EQ(jobs[0].Copias, 2);
  EXPECT_EQ(Situacao(a), "I");
  print::SetTextPrinterOutput(antesSaida);
  print::SetTextPrinterSetupDialog(antesSetup);
}

// Two workstations file key 0 in their own sessions and print at once: each marks only its own
// invoices, with numbers of its own.
TEST_F(ImpressaoLista, TwoWorkstationsPrintAtOnceEachItsOwnInvoices) {
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET IMPRIME_NOTA_SAIDA = 'ex_ImpressaoNotaSaidaSablor'");
  testsupport::ExportacaoDeTeste sablor{"ex_ImpressaoNotaSaidaSablor", &ImprimeNotaSaidaSablor};
  std::int64_t a = Nota("F"), b = Nota("F");
  auto segunda = banco.Conecta();
  std::mutex m;
  std::condition_variable cv;
  bool esperando = false;
  int tomadas = 0;
  std::thread outra;
  auto antesEspera = data::SetLockWaitHook([&] {
    std::lock_guard<std::mutex> l(m);
    esperando = true;
    cv.notify_all();
  });
  auto antesNumero = impressao::SetGanchoNumeroTomado([&](long long, double) {
    if (tomadas++ != 0) return;
    // The list holds the number's lock: the other workstation files b and prints.
    outra = std::thread([&] {
      OutraEstacao(*segunda, b);
    });
    std::unique_lock<std::mutex> l(m);
    cv.wait(l, [&] { return esperando; });
  });
  Abre();
  Marca(a);
  vcl::UserClick(lista->b_imprime_nota);
  outra.join();
  data::SetLockWaitHook(antesEspera);
  impressao::SetGanchoNumeroTomado(antesNumero);
  EXPECT_TRUE(erros.empty()) << erros.front();
  EXPECT_TRUE(esperando);
  EXPECT_EQ(Chave(db(), 0), std::vector<std::int64_t>{a});
  EXPECT_EQ(Situacao(a), "I");
  EXPECT_EQ(Situacao(b), "I");
  EXPECT_EQ(Numero(a), "1200");
  EXPECT_EQ(Numero(b), "1201");
}

// ------------------------------------------------------------------ trade bills

TEST_F(ImpressaoLista, TradeBillsFileBothKeyListsAndTheStatementFollowsTheLoad) {
  struct Caso {
    const char* nome;
    const char* ramo;
    const char* distribuir;
    int comissao3;  // orders of a representative with commission type 3
    const std::string& sql;
  };
  const Caso casos[] = {
      {"outras empresas", "AGRI", "", 0, consultas::ImpressaoDuplicata()},
      {"FRIG", "FRIG", "", 0, consultas::ImpressaoDuplicataMetodoC()},
      {"FRIG, comissão 3", "FRIG", "", 1, consultas::DuplicataSemTitulo()},
  };
  // Titles to be billed by trade bill ('CA'), of clients with a city.
  std::int64_t a = Nota(), b = Nota();
  Exec("UPDATE ZELTA_FIN.ESPECIE_COBRANCA SET TIPO = 'CA' WHERE ID_ESPECIE_COBRANCA = 1");
  Exec("INSERT INTO ZELTA_FIN.CIDADE (ID_CIDADE, CODIGO, DESCRICAO, UF)"
       " VALUES (97001, 97001, 'Lajeado', 'RS')");
  Exec("UPDATE ZELTA_FIN.CLIENTE SET CODIGO_CIDADE = 97001");
  Exec("UPDATE ZELTA_FIN.TITULO_RECEBER SET CODIGO_CLIENTE = (SELECT MIN(CODIGO_CLIENTE)"
       " FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :A)",
       {{"A", a}});
  Exec("UPDATE ZELTA_MAT.NOTA_SAIDA SET NOTA_SAIDA = 321 WHERE SEQUENCIAL_NOTA_SAIDA = :A",
       {{"A", a}});
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Exec("UPDATE ZELTA_FIS.EMPRESA SET RAMO_ATIVIDADE = :R", {{"R", std::string(c.ramo)}});
    Exec("UPDATE ZELTA_VEN.PEDIDO SET CODIGO_REPRESENTANTE = NULL");
    if (c.comissao3) {
      Exec("DELETE FROM ZELTA_FIN.REPRESENTANTE WHERE CODIGO_REPRESENTANTE = 930");
      Exec("INSERT INTO ZELTA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, ID_TIPO_COMISSAO)"
           " VALUES (930, 3)");
      Exec("UPDATE ZELTA_VEN.PEDIDO SET CODIGO_REPRESENTANTE = 930 WHERE SEQUENCIAL_PEDIDO = :P",
           {{"P", pedidos[a]}});
    }
    lida = {};
    Abre();
    EXPECT_EQ(lista->sql_impressao_duplicata, c.sql);
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                    "ATENÇÃO: É necessário selecionar a(s) duplicata(s) !");
    vcl::UserClick(lista->b_imprime_duplicata);
    Marca(a);
    Marca(b);
    lista->VerificouCondEspeciais = true;
    vcl::UserClick(lista->b_imprime_duplicata);
    EXPECT_EQ(lida.chamadas, 1);
    EXPECT_EQ(lida.chave1, (std::vector<std::int64_t>{a, b}));
    EXPECT_EQ(lida.chave0, (std::vector<std::int64_t>{a, b}));
    EXPECT_EQ(lida.clausulaIn, std::string(c.ramo) == "FRIG"
                                   ? ""
                                   : std::to_string(a) + "," + std::to_string(b));
    EXPECT_FALSE(lida.verificou);
    EXPECT_EQ(lida.sqlDuplicata, c.sql);
    // The statement runs with the invoices of the key list.
    data::TQuery q(&db());
    q.SetSQLText(c.sql +
                 " AND NF.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN"
                 " WHERE CHAVE = 1)");
    q.Open();
    if (&c.sql != &consultas::DuplicataSemTitulo()) {
      EXPECT_FALSE(q.IsEmpty());
    }
    lista->Free();
    lista = nullptr;
  }
  // A distributed load: one row per title, numbered after the invoice, of its total.
  Exec("UPDATE ZELTA_FIS.EMPRESA SET RAMO_ATIVIDADE = 'FRIG'");
  Abre();
  lista->Free();
  lista = vcl::Create<TF_Nota_Faturada_Lista>(nullptr);
  lista->FonteCarga = [this] {
    TCargaNotas c;
    c.sequencial_romaneio = romaneio;
    c.codigo_empresa = 1;
    c.distribuir = "C";
    return c;
  };
  lista->Show();
  EXPECT_EQ(lista->sql_impressao_duplicata, consultas::DuplicataZavarudi());
  data::TQuery q(&db());
  q.SetSQLText(consultas::DuplicataZavarudi() + " AND NF.SEQUENCIAL_NOTA_SAIDA = :N");
  q.ParamByName("N")->SetValue(rtl::Variant(a));
  q.Open();
  ASSERT_FALSE(q.IsEmpty());
  EXPECT_EQ(q.FieldByName("NUMERO_TITULO")->AsString(), Numero(a) + "-1");
  EXPECT_EQ(q.FieldByName("VALOR")->AsString(),
            Texto("SELECT VALOR_TOTAL FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :N",
                  {{"N", a}}));

  Exec("UPDATE ZELTA.CONFIG_ZELTA SET IMPRIME_DUPLICATA = ''");
  Marca(a);
  vcl::UserClick(lista->b_imprime_duplicata);
  ASSERT_EQ(impressora.mensagens.size(), 1u);
  EXPECT_EQ(impressora.mensagens[0], "Não foi possível executar a impressão da(s) duplicata(s)!");
  EXPECT_TRUE(erros.empty()) << erros.front();
}

// ------------------------------------------------------------------ delivery order

TEST_F(ImpressaoLista, TheDeliveryOrderCoversTheLoadsGeneratedAndPrintedInvoices) {
  Exec("UPDATE ZELTA_FIS.EMPRESA SET RAMO_ATIVIDADE = 'AGRI'");
  std::int64_t cancelada = Nota("C");
  Abre();
  EXPECT_TRUE(lista->b_ordem_entrega->Visible());
  EXPECT_TRUE(lista->b_ordem_entrega->Enabled());
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Não há ordens de entrega a serem impressas !");
  vcl::UserClick(lista->b_ordem_entrega);
  lista->Free();
  lista = nullptr;
  std::int64_t a = Nota("G"), b = Nota("I");
  Abre();
  std::string texto;
  dialogos.Modal("F_Preview", [&](vcl::TForm& f) {
    texto = "mostrado";
    f.SetModalResult(vcl::mrCancel);
  });
  vcl::UserClick(lista->b_ordem_entrega);
  EXPECT_EQ(texto, "mostrado");
  EXPECT_EQ(Chave(db(), 0), (std::vector<std::int64_t>{a, b}));
  (void)cancelada;
  EXPECT_TRUE(erros.empty()) << erros.front();
}

// ------------------------------------------------------------------ document without fiscal validity

TEST_F(ImpressaoLista, TheDocumentIsShownWithItsBlocksAndMarksOnlyWhenPrinted) {
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET UTILIZA_NFE = 1, IDENTIFICACAO_AMBIENTE_NFE = 1");
  Exec("UPDATE ZELTA_VEN.CATEGORIA_PEDIDO SET GERA_DOC_SEM_VALIDADE_FISCAL = 1");
  Exec("UPDATE ZELTA_FIS.EMPRESA SET NUMERO = '120', FONE = '51 3333-0000', FAX = '51 3333-0001',"
       " HOME_PAGE = 'www.exemplo.com.br' WHERE CODIGO_EMPRESA = 1");
  std::int64_t a = Nota("G", 3);
  Exec("UPDATE ZELTA_MAT.NOTA_SAIDA SET NOTA_SAIDA = 4321 WHERE SEQUENCIAL_NOTA_SAIDA = :A",
       {{"A", a}});
  Abre();
  Marca(a);
  // Shown and closed: nothing marked.
  dialogos.Modal("F_Preview", [&](vcl::TForm& f) {
    testsupport::Screenshot(f, "F_Preview_Documento");
    f.SetModalResult(vcl::mrCancel);
  });
  vcl::UserClick(lista->b_imprime_nota);
  EXPECT_EQ(Situacao(a), "G");
  EXPECT_EQ(lida.chamadas, 0);
  EXPECT_EQ(Sequencia(), "1199");

  // Its blocks, as the PDF of its pages reads.
  lista->Q_Doc->Open();
  print::TReport r = lista->RelatorioDocumento();
  print::TReportDocument doc = r.Prepare();
  lista->Q_Doc->Close();
  ASSERT_EQ(doc.Pages.size(), 1u);
  testsupport::Screenshot(doc.Pages[0], "Documento_Sem_Validade_Fiscal");
  const std::string pdf =
      (std::filesystem::temp_directory_path() / ("doc-" + std::to_string(::getpid()) + ".pdf"))
          .string();
  print::SalvaPdf(doc, pdf);
  const std::string texto = CommandOutput("pdftotext -layout '" + pdf + "' -");
  std::filesystem::remove(pdf);
  const std::string numero = Numero(a);
  const std::string pagina = doc.Pages[0].AllText();
  for (const std::string& bloco :
       {std::string("No."), std::string("Série"), std::string("Fatura"),
        std::string("Destinatário"), std::string("Nome / Razão Social"),
        std::string("Data da emissão"), std::string("C N P J / C P F"), std::string("Endereço"),
        std::string("Bairro / Distrito"), std::string("Município"), std::string("Fone / Fax"),
        std::string("U. F."), std::string("Inscrição Estadual"), std::string("Data saída"),
        std::string("Hora da saída"), std::string("Dados do Produto"), std::string("Cód. Prod."),
        std::string("Descrição dos Produtos"), std::string("Valor Unitário"),
        std::string("Valor Total de Produtos"), std::string("Transportador / Volumes Transportados"),
        std::string("Frete por conta"), std::string("1 - Emitente"),
        std::string("2 - Destinatário"), std::string("Placa"), std::string("Peso Bruto"),
        std::string("Peso Líquido"), std::string("CEP "), std::string("Fone 51 3333-0000"),
        std::string("Site www.exemplo.com.br"),
        std::string(8 - numero.size(), '0') + numero, std::string("Mercado Bom Preço Ltda")})
    EXPECT_NE(pagina.find(bloco), std::string::npos) << bloco << "\n" << pagina;
  // What the PDF holds of the invoice.
  for (const char* dado : {"00004321", "Mercado Bom Preço Ltda", "PRODUTO 01", "600,00",
                           "Transportes Rota Sul Ltda", "IXT4B21", "31,50"})
    EXPECT_NE(texto.find(dado), std::string::npos) << dado << "\n" << texto;
  EXPECT_NE(texto.find(std::string(6 - std::to_string(a).size(), '0') + std::to_string(a) + "-1"),
            std::string::npos)
      << texto;

  // Printed from the preview: the invoice is printed.
  std::vector<int> copias;
  auto antes = print::SetReportPrinter(
      [&](const print::TReportDocument&, const std::string&, int n) { copias.push_back(n); });
  dialogos.Modal("F_Preview", [&](vcl::TForm& f) {
    auto& p = static_cast<TF_Preview&>(f);
    dialogos.AnswerPrint(1);
    vcl::UserClick(p.B_Imprime);
    f.SetModalResult(vcl::mrCancel);
  });
  vcl::UserClick(lista->b_imprime_nota);
  print::SetReportPrinter(antes);
  EXPECT_EQ(copias, std::vector<int>{1});
  EXPECT_EQ(Situacao(a), "I");
  EXPECT_TRUE(erros.empty()) << erros.front();
}

// Another clerk cancels one of the document's invoices while the preview is open: printing
// marks the others and leaves that one cancelled, and says so.
TEST_F(ImpressaoLista, AnInvoiceCancelledWhileTheDocumentIsShownIsNotMarkedPrinted) {
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET UTILIZA_NFE = 1, IDENTIFICACAO_AMBIENTE_NFE = 1");
  Exec("UPDATE ZELTA_VEN.CATEGORIA_PEDIDO SET GERA_DOC_SEM_VALIDADE_FISCAL = 1");
  std::int64_t a = Nota("G"), b = Nota("G");
  Exec("UPDATE ZELTA_MAT.NOTA_SAIDA SET NOTA_SAIDA = 4321 WHERE SEQUENCIAL_NOTA_SAIDA = :A",
       {{"A", a}});
  Abre();
  Marca(a);
  Marca(b);
  std::unique_ptr<data::TDatabase> outro = db().OpenSecondConnection();
  auto antes =
      print::SetReportPrinter([](const print::TReportDocument&, const std::string&, int) {});
  dialogos.Modal("F_Preview", [&](vcl::TForm& f) {
    hostdb::Exec(*outro,
                 "UPDATE ZELTA_MAT.NOTA_SAIDA SET SITUACAO = 'C' WHERE SEQUENCIAL_NOTA_SAIDA = :A",
                 {{"A", a}});
    dialogos.AnswerPrint(1);
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                    "Nota(s) cancelada(s) ou denegada(s) por outro usuário enquanto o documento "
                    "era visualizado, não marcada(s) como impressa(s): 4321.");
    vcl::UserClick(static_cast<TF_Preview&>(f).B_Imprime);
    f.SetModalResult(vcl::mrCancel);
  });
  vcl::UserClick(lista->b_imprime_nota);
  print::SetReportPrinter(antes);
  EXPECT_EQ(Situacao(a), "C");
  EXPECT_EQ(Situacao(b), "I");
  EXPECT_TRUE(erros.empty()) << erros.front();
}

// ------------------------------------------------------------------ buttons and text routines

TEST_F(ImpressaoLista, WhileTheBillingRunHoldsItsTransactionNothingIsPrinted) {
  std::int64_t a = Nota();
  for (bool rodada : {false, true}) {
    SCOPED_TRACE(rodada);
    if (rodada) db().StartTransaction();
    Abre();
    lista->Q_Nota_Fiscal->Locate("SEQUENCIAL_NOTA_SAIDA", rtl::Variant(a));
    for (vcl::TSpeedButton* b :
         {lista->b_imprime_nota, lista->b_imprime_duplicata, lista->b_imprime_boleto}) {
      SCOPED_TRACE(b->Name());
      EXPECT_EQ(b->Enabled(), !rodada);
      EXPECT_EQ(b->Hint(), rodada ? "Imprima depois de concluir o faturamento" : "");
    }
    EXPECT_EQ(lista->NotaFiscal2->Enabled(), !rodada);
    if (!rodada) testsupport::Screenshot(*lista, "F_Nota_Faturada_Impressao");
    lista->Free();
    lista = nullptr;
    if (rodada) db().Rollback();
  }
}

TEST(TextosImpressao, RetRecRetZeroAndRetSpace) {
  struct Caso {
    std::string texto;
    int largura;
    std::string rec, zero, space;
  };
  const Caso casos[] = {
      {"12345", 10, "     12345", "0000012345", "12345     "},
      {"1234567890123", 10, "1234567890123", "1234567890123", "1234567890"},
      {"", 4, "    ", "0000", "    "},
      {"Ação", 6, "  Ação", "00Ação", "Ação  "},
      {"abc", 0, "abc", "abc", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto + "/" + std::to_string(c.largura));
    EXPECT_EQ(TF_Nota_Faturada_Lista::RetRec(c.texto, c.largura), c.rec);
    EXPECT_EQ(TF_Nota_Faturada_Lista::RetZero(c.texto, c.largura), c.zero);
    EXPECT_EQ(TF_Nota_Faturada_Lista::RetSpace(c.texto, c.largura), c.space);
  }
}

}  // namespace

namespace {

// The demo company has a load whose invoice's category produces no fiscal document.
TEST_F(ImpressaoLista, TheDemoHasAnInvoiceOfACategoryWithoutFiscalValidity) {
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA N, ZELTA_VEN.PEDIDO P,"
                  " ZELTA_VEN.CATEGORIA_PEDIDO C"
                  " WHERE P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO AND N.SITUACAO = 'G'"
                  "   AND C.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO"
                  "   AND C.GERA_DOC_SEM_VALIDADE_FISCAL = 1"),
            "1");
}

}  // namespace
