// The bank slips of a billed load, printed as the clerk prints them from the slip dialog: the
// text printer's refusals, the chosen bank's printout and its set-up dialog; by laser, what
// each title writes into the engine's slip, the number range, the component's titles and the
// slip as it comes out of the printer.
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>

#include "billing/run/U_MensagemNossoNumero.h"
#include "billing/run/U_Nota_Faturada.h"
#include "billing/run/U_Nota_Faturada_Detalhe_Impressao.h"
#include "finance/slipengine/BltBoleto.h"
#include "finance/slips/CobreBemX.h"
#include "finance/slips/ConteudoBoleto.h"
#include "platform/data/Driver.h"
#include "frame/routines/Mensagens.h"
#include "frame/search/U_PesquisaGlobal.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "platform/print/RDprint.h"
#include "platform/vcl/PrintPreview.h"
#include "platform/vcl/Simulate.h"
#include "printouts/duplicatas/Boletos.h"
#include "tests/finance/Maos.h"
#include "tests/finance/slips/BoletoFixture.h"
#include "tests/support/ExportacaoTeste.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TestDatabase.h"

namespace {

std::vector<std::string> vinculados;  // slip printouts bound, in order

// The module's slip printouts, bound by the names the banks configure; each notes its call.
void Bradesco(data::TQuery*& q, print::TRDprint*& rd) {
  vinculados.push_back("bradesco");
  ImprimeBoletosNotaSaidaBradesco(q, rd);
}
void BancoDoBrasil(data::TQuery*& q, print::TRDprint*& rd) {
  vinculados.push_back("banco_do_brasil");
  ImprimeBoletosNotaSaidaBancoDoBrasil(q, rd);
}

}  // namespace

namespace {

using vcl::DialogKind;
using Linha = std::map<std::string, std::string>;

class BoletosNotaFaturada : public BoletoTest {
 protected:
  testsupport::ExportacaoDeTeste bradesco{"ex_imprime_boletos_nota_saida_bradesco", &Bradesco};
  testsupport::ExportacaoDeTeste bancoDoBrasil{"ex_imprime_boletos_nota_saida_banco_do_brasil",
                                              &BancoDoBrasil};

  BoletosNotaFaturada() {
    vinculados.clear();
    // The library's messages in dialogs, as the module shows them.
    mensagensAnterior = MostraMensagensEmDialogos();
    saidaAnterior = print::SetTextPrinterOutput(
        [this](const print::TTextPrintJob& job) { trabalhos.push_back(job); });
    // The slip as the engine prints it, read from the dialog at that moment.
    print::SetReportPrinter([this](const print::TReportDocument& doc, const std::string&, int) {
      impressos.push_back(doc);
      if (dialogo) fotos.push_back(Foto(*dialogo->bltBoleto));
    });
    nota104 = NotaDe(hostdb::kNotaRomaneioBoletos);
    nota237 = NotaDe(hostdb::kNotaRomaneioBoletos + 1);
    romaneio = Scalar(
                   "SELECT SEQUENCIAL_ROMANEIO FROM ZELTA_MAT.NOTA_SAIDA"
                   " WHERE SEQUENCIAL_NOTA_SAIDA = :N",
                   {{"N", static_cast<long long>(nota104)}})
                   .AsInteger();
  }
  ~BoletosNotaFaturada() override {
    if (dialogo) dialogo->Free();
    print::SetTextPrinterOutput(saidaAnterior);
    SetMostraMensagem(mensagensAnterior);
  }
  // Every account may print slips of every collection kind, and the company's invoices are
  // authorised.
  void Homologa() {
    Exec(
        "UPDATE ZELTA_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL IN"
        " (SELECT ID_NOTA_FISCAL FROM ZELTA_MAT.NOTA_SAIDA WHERE CODIGO_EMPRESA = 8)");
    Exec("DELETE FROM ZELTA_FIN.HOMOLOGACAO_BOLETO");
    data::TQuery q(&db());
    q.SetSQLText(
        "SELECT C.SEQUENCIAL_CONTA_CORRENTE, E.ID_ESPECIE_COBRANCA FROM ZELTA_FIN.CONTA_CORRENTE C,"
        " ZELTA_FIN.ESPECIE_COBRANCA E");
    q.Open();
    for (int id = 1; !q.Eof(); q.Next(), ++id)
      Exec(
          "INSERT INTO ZELTA_FIN.HOMOLOGACAO_BOLETO (ID_HOMOLOGACAO_BOLETO, ID_ESPECIE_COBRANCA,"
          " SEQUENCIAL_CONTA_CORRENTE) VALUES (:I, :E, :C)",
          {{"I", id},
           {"E", q.FieldByName("ID_ESPECIE_COBRANCA")->Value()},
           {"C", q.FieldByName("SEQUENCIAL_CONTA_CORRENTE")->Value()}});
  }
  void Banco(int codigo, const std::string& nome) {
    if (Conta("SELECT COUNT(*) FROM ZELTA_FIN.BANCO WHERE CODIGO_BANCO = :B", {{"B", codigo}}) == 0)
      Exec("INSERT INTO ZELTA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (:B, :N)",
           {{"B", codigo}, {"N", nome}});
  }
  std::int64_t NotaDe(std::int64_t numero) {
    // Another company of the demo has invoices of the same numbers.
    return Scalar(
               "SELECT SEQUENCIAL_NOTA_SAIDA FROM ZELTA_MAT.NOTA_SAIDA WHERE NOTA_SAIDA = :N"
               " AND CODIGO_EMPRESA = :E",
               {{"N", static_cast<long long>(numero)}, {"E", hostdb::kEmpresaBoletos}})
        .AsInteger();
  }
  std::vector<std::int64_t> TitulosDe(std::int64_t nota) {
    std::vector<std::int64_t> r;
    data::TQuery q(&db());
    q.SetSQLText(
        "SELECT SEQUENCIAL_TITULO_RECEBER FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER"
        " WHERE SEQUENCIAL_NOTA_SAIDA = :N ORDER BY SEQUENCIAL_TITULO_RECEBER");
    q.ParamByName("N")->SetAsInteger(nota);
    q.Open();
    for (; !q.Eof(); q.Next()) r.push_back(q.Fields()[0]->AsInteger());
    return r;
  }
  std::string Titulo(const char* coluna, std::int64_t titulo) {
    const rtl::Variant v = Scalar(std::string("SELECT ") + coluna +
                                      " FROM ZELTA_FIN.TITULO_RECEBER"
                                      " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
                                  {{"T", static_cast<long long>(titulo)}});
    return v.IsNull() ? "<null>" : v.AsString();
  }
  void Laser() {
    Exec("UPDATE ZELTA_FIN.PARAMETROS SET IMPRIME_BOLETO_LASER = 1 WHERE CODIGO_EMPRESA = 8");
  }
  // The dialog as the list opens it for a load, shown.
  TF_Nota_Faturada_Detalhe_Impressao* Abre(std::int64_t carga) {
    if (dialogo) dialogo->Free();
    dialogo = vcl::Create<TF_Nota_Faturada_Detalhe_Impressao>(nullptr);
    dialogo->Empresa = hostdb::kEmpresaBoletos;
    dialogo->Q_Nota->ParamByName("romaneio")->SetAsInteger(carga);
    dialogo->Q_Nota->Open();
    dialogo->Show();
    return dialogo;
  }
  std::int64_t Carga(std::int64_t nota) {
    return Scalar(
               "SELECT SEQUENCIAL_ROMANEIO FROM ZELTA_MAT.NOTA_SAIDA"
               " WHERE SEQUENCIAL_NOTA_SAIDA = :N",
               {{"N", static_cast<long long>(nota)}})
        .AsInteger();
  }
  // Marks only the rows of these invoices: a click unmarks every row, Ctrl+click marks one.
  void Seleciona(const std::vector<std::int64_t>& notas) {
    data::TQuery& q = *dialogo->Q_Nota;
    std::vector<int> linhas;
    int linha = 0;
    for (q.First(); !q.Eof(); q.Next(), ++linha)
      for (auto n : notas)
        if (q.FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsInteger() == n) linhas.push_back(linha);
    Desmarca();
    for (int l : linhas) dialogo->DBGrid1->UserClickCell(l, 0, vcl::ssCtrl);
  }
  // A plain click on a row: nothing stays marked.
  void Desmarca() { dialogo->DBGrid1->UserClickCell(0, 0); }
  // A number typed over what the field holds and the field left with Tab; none: emptied.
  static void Digita(vcl::TNumEdit* e, double v) {
    maos::Digita(e, v == 0 ? std::string() : rtl::FormatFloat("0", v));
  }
  std::vector<std::int64_t> ChaveZero() {
    std::vector<std::int64_t> r;
    data::TQuery q(&db());
    q.SetSQLText("SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 0 ORDER BY NUMERO");
    q.Open();
    for (; !q.Eof(); q.Next()) r.push_back(q.Fields()[0]->AsInteger());
    return r;
  }
  static std::string Data(rtl::TDateTime d) {
    return d.Value == 0 ? "" : rtl::FormatDateTime("dd/mm/yyyy", d);
  }
  static std::string Valor(double v) {
    char texto[32];
    std::snprintf(texto, sizeof texto, "%.4f", v);
    return texto;
  }
  // What a slip says, property by property.
  static Linha Foto(TBltTitulo& t) {
    std::string instrucoes;
    for (int i = 0; i < t.Instrucoes.Count(); ++i) instrucoes += (i ? "|" : "") + t.Instrucoes[i];
    const TBltContaBancaria& c = t.Cedente.ContaBancaria;
    return {{"Banco", c.Banco.Codigo()},
            {"Carteira", t.Carteira},
            {"NossoNumero", t.NossoNumero},
            {"DataJuliana", t.DataJuliana},
            {"ValorAbatimento", Valor(t.ValorAbatimento)},
            {"DataAbatimento", Data(t.DataAbatimento)},
            {"ValorDesconto", Valor(t.ValorDesconto)},
            {"DataDesconto", Data(t.DataDesconto)},
            {"ValorMoraJuros", Valor(t.ValorMoraJuros)},
            {"DescontoAbatimento", Valor(t.DescontoAbatimento)},
            {"EspecieDocumento", std::to_string(t.EspecieDocumento)},
            {"Instrucoes", instrucoes},
            {"BancoCorrespondente", c.BancoCorrespondente},
            {"Cedente.RazaoSocial", t.Cedente.RazaoSocial},
            {"Cedente.NumeroCPFCGC", t.Cedente.NumeroCPFCGC},
            {"Cedente.EnderecoCedente", t.Cedente.EnderecoCedente},
            {"Cedente.Endereco.Rua", t.Cedente.Endereco.Rua},
            {"Cedente.Endereco.Complemento", t.Cedente.Endereco.Complemento},
            {"TipoContrato", c.TipoContrato},
            {"NumeroContrato", c.NumeroContrato},
            {"DigitoContrato", c.DigitoContrato},
            {"SacadoAvalista.Nome", t.SacadoAvalista.Nome},
            {"SacadoAvalista.NumeroCPFCGC", t.SacadoAvalista.NumeroCPFCGC},
            {"Sacado.NumeroCPFCGC", t.Sacado.NumeroCPFCGC},
            {"Modelo", std::to_string(static_cast<int>(t.ModeloBoleto()))}};
  }

  print::TTextPrinterOutput saidaAnterior;
  TMostraMensagem mensagensAnterior;
  std::vector<print::TTextPrintJob> trabalhos;
  std::vector<Linha> fotos;
  TF_Nota_Faturada_Detalhe_Impressao* dialogo = nullptr;
  std::int64_t romaneio = 0, nota104 = 0, nota237 = 0;
};

// ------------------------------------------------------------------------ text printer

TEST_F(BoletosNotaFaturada, TheTextPrintRefusesWhatItCannotOrPrintsTheChosenBanksTitles) {
  {  // The text print refuses what it cannot print and numbers nothing
    struct Caso {
      const char* nome;
      double boleto1, boleto2, banco;
      bool nenhuma;  // nothing selected
      DialogKind tipo;
      const char* mensagem;
    } casos[] = {
        {"no first number", 0, 0, 237, false, DialogKind::MessageDlg,
         "Digite o número do primeiro boleto!"},
        {"numbers differ", 1000, 1001, 237, false, DialogKind::MessageDlg,
         "Número do boleto não confere! Digite novamente!"},
        {"twelve digits for FRIG", 123456789012.0, 123456789012.0, 237, false,
         DialogKind::MessageDlg, "Número de Boleto inválido!"},
        {"nothing selected", 1000, 1000, 237, true, DialogKind::MessageBox,
         "Selecione alguma Nota para poder imprimir o boleto!!!"},
        {"every bank, titles of two", 1000, 1000, 0, false, DialogKind::MessageDlg,
         "As notas selecionadas têm boletos de mais de um banco."},
        {"a bank without printout", 1000, 1000, 104, false, DialogKind::MessageBox,
         "Não foi possível executar a impressão de boletos do banco"},
    };
    auto* d = Abre(romaneio);
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.nome);
      testsupport::ScriptedDialogs dialogos;
      vcl::UserClick(d->CheckBox1);
      if (c.nenhuma) Desmarca();
      Digita(d->boleto_1, c.boleto1);
      Digita(d->boleto_2, c.boleto2);
      Digita(d->CurrencyEdit1, c.banco);
      dialogos.Expect(c.tipo, vcl::mrOk, c.mensagem);
      vcl::UserClick(d->b_imprime);
      EXPECT_TRUE(vinculados.empty());
      for (auto n : {nota104, nota237})
        for (auto t : TitulosDe(n)) EXPECT_EQ(Titulo("NUMERO_TITULO_BANCO", t), "<null>");
      if (c.boleto1 != c.boleto2) {
        EXPECT_EQ(d->boleto_1->Value(), 0) << "the differing numbers emptied for typing again";
      }
    }
  }
  {  // The chosen banks printout prints its titles which show printed after
    Exec(
        "UPDATE ZELTA_FIN.BANCO SET PROCEDURE_IMPRIME_BOLETO ="
        " 'ex_imprime_boletos_nota_saida_banco_do_brasil' WHERE CODIGO_BANCO = 104");
    struct Caso {
      const char* nome;
      const char* ramo;
      double banco;
      bool soA237;  // only the 237 invoice selected
      double primeiro;
      const char* impressao;
      bool imprime237;
    } casos[] = {
        {"237 chosen, eleven digits", "FRIG", 237, false, 12345678901.0, "bradesco", true},
        {"every bank, one bank's titles", "FRIG", 0, true, 5000, "bradesco", true},
        {"104 chosen, its own printout", "FRIG", 104, false, 7000, "banco_do_brasil", false},
        {"another activity, twelve digits", "VARE", 237, false, 123456789012.0, "bradesco", true},
    };
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.nome);
      Exec(
          "UPDATE ZELTA_FIN.TITULO_RECEBER SET NUMERO_TITULO_BANCO = NULL, SITUACAO = NULL"
          " WHERE CODIGO_EMPRESA = 8");
      Exec("UPDATE ZELTA_FIS.EMPRESA SET RAMO_ATIVIDADE = :R WHERE CODIGO_EMPRESA = 8",
           {{"R", std::string(c.ramo)}});
      vinculados.clear();
      trabalhos.clear();
      testsupport::ScriptedDialogs dialogos;
      auto* d = Abre(romaneio);
      if (c.soA237) Seleciona({nota237});
      Digita(d->boleto_1, c.primeiro);
      Digita(d->boleto_2, c.primeiro);
      Digita(d->CurrencyEdit1, c.banco);
      dialogos.Modal("ConfiguraImpressora", [](vcl::TForm& f) {
        vcl::UserClick(dynamic_cast<vcl::TPrinterSetupForm&>(f).btnOK);
      });
      vcl::UserClick(d->b_imprime);
      EXPECT_EQ(vinculados, std::vector<std::string>{c.impressao});
      EXPECT_EQ(trabalhos.size(), 1u);
      const bool ramoChave = std::string(c.ramo) == "FRIG";
      const std::vector<std::int64_t> chave = c.soA237
                                                  ? std::vector<std::int64_t>{nota237}
                                                  : std::vector<std::int64_t>{nota104, nota237};
      EXPECT_EQ(ChaveZero(), chave) << "the invoices reach the statement through key 0";
      EXPECT_EQ(d->clausula_in,
                ramoChave ? "" : std::to_string(nota104) + "," + std::to_string(nota237));
      const auto impressa = c.imprime237 ? nota237 : nota104;
      const auto outra = c.imprime237 ? nota104 : nota237;
      double numero = c.primeiro;
      for (auto t : TitulosDe(impressa)) {
        EXPECT_EQ(Titulo("NUMERO_TITULO_BANCO", t), rtl::FormatFloat("0", numero++));
        EXPECT_EQ(Titulo("SITUACAO", t), "I");
      }
      for (auto t : TitulosDe(outra)) EXPECT_EQ(Titulo("SITUACAO", t), "<null>");
      // The list was read again: its rows tell the titles printed and nothing stays marked.
      EXPECT_EQ(d->DBGrid1->SelectedRows().Count(), 0);
      data::TQuery& q = *d->Q_Nota;
      for (q.First(); !q.Eof(); q.Next())
        EXPECT_EQ(
            q.FieldByName("SITUACAO_TITULO")->AsString(),
            q.FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsInteger() == impressa ? "Impresso" : "");
    }
  }
}

TEST_F(BoletosNotaFaturada, ThePrintButtonReachesThePrinterSetupForPreviewPrinterAndCopies) {
  const std::string arquivo = pasta + "/boletos.prn";
  struct Caso {
    const char* nome;
    std::function<void(vcl::TPrinterSetupForm&)> escolhe;
    bool visualiza;
    bool numera;
  } casos[] = {
      {"preview",
       [](vcl::TPrinterSetupForm& f) {
         vcl::UserClick(f.chkVisualizar);
         vcl::UserClick(f.btnOK);
       },
       true, false},
      {"a printer and two copies",
       [&](vcl::TPrinterSetupForm& f) {
         vcl::UserReplaceText(f.cbImpressora, arquivo);
         f.edCopias->UserType("2");
         vcl::UserClick(f.btnOK);
       },
       false, true},
      {"cancelled", [](vcl::TPrinterSetupForm& f) { vcl::UserClick(f.btnCancelar); }, false, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Exec(
        "UPDATE ZELTA_FIN.TITULO_RECEBER SET NUMERO_TITULO_BANCO = NULL, SITUACAO = NULL"
        " WHERE CODIGO_EMPRESA = 8");
    trabalhos.clear();
    testsupport::ScriptedDialogs dialogos;
    auto* d = Abre(romaneio);
    Digita(d->boleto_1, 4000);
    Digita(d->boleto_2, 4000);
    Digita(d->CurrencyEdit1, 237);
    int paginas = 0;
    dialogos.Modal("ConfiguraImpressora", [&](vcl::TForm& f) {
      EXPECT_EQ(f.Caption(), "Configurar impressão");
      c.escolhe(dynamic_cast<vcl::TPrinterSetupForm&>(f));
    });
    if (c.visualiza)
      dialogos.Modal("PrintPreview", [&](vcl::TForm& f) {
        auto& p = dynamic_cast<vcl::TPrintPreviewForm&>(f);
        paginas = p.PageCount();
        vcl::UserClick(p.btnFechar);
      });
    vcl::UserClick(d->b_imprime);
    EXPECT_EQ(paginas, c.visualiza ? 2 : 0) << "one page per title of bank 237";
    EXPECT_EQ(trabalhos.size(), c.numera ? 1u : 0u);
    if (c.numera && !trabalhos.empty()) {
      EXPECT_EQ(trabalhos[0].Impressora, arquivo);
      EXPECT_EQ(trabalhos[0].Copias, 2);
    }
    for (auto t : TitulosDe(nota237))
      EXPECT_EQ(Titulo("SITUACAO", t), c.numera ? "I" : "<null>") << "a preview writes nothing";
  }
}

TEST_F(BoletosNotaFaturada, TheListOpensTheDialogOnItsLoadAndTheBankIsSearched) {
  {  // The list opens the dialog on its load with the index date
    struct Caso {
      const char* nome;
      double zavarudi;
      int indice;  // the price table's index
      bool dataHabilitada;
    } casos[] = {{"plain load, no index", 0, 1, false},
                 {"distributed load, indexed prices", 2, 7, true}};
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.nome);
      Exec("DELETE FROM ZELTA_VEN.TABELA_PRECO WHERE SEQUENCIAL_TABELA_PRECO = 901");
      Exec(
          "INSERT INTO ZELTA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, DESCRICAO, CODIGO_INDICE)"
          " VALUES (901, 'TABELA BOLETOS', :I)",
          {{"I", c.indice}});
      Exec(
          "UPDATE ZELTA_VEN.PEDIDO SET SEQUENCIAL_TABELA_PRECO = 901 WHERE SEQUENCIAL_ROMANEIO = "
          ":R",
          {{"R", static_cast<long long>(romaneio)}});
      auto* lista = vcl::Create<TF_Nota_Faturada_Lista>(nullptr);
      lista->Carga.sequencial_romaneio = rtl::Variant(static_cast<long long>(romaneio));
      lista->Carga.zavarudi = c.zavarudi;
      testsupport::ScriptedDialogs dialogos;
      dialogos.Modal("F_Nota_Faturada_Detalhe_Impressao", [&](vcl::TForm& f) {
        auto& d = dynamic_cast<TF_Nota_Faturada_Detalhe_Impressao&>(f);
        EXPECT_EQ(&d, F_Nota_Faturada_Detalhe_Impressao);
        EXPECT_EQ(d.Caption(), "Detalhe Nota Faturada");
        EXPECT_EQ(d.Q_Nota->RecordCount(), 2) << "both invoices of the load";
        EXPECT_EQ(d.Q_Nota->FindField("SEQUENCIAL_CATEGORIA_PEDIDO") != nullptr, c.zavarudi > 0);
        EXPECT_EQ(d.AdrockDateTimeEdit1->Enabled(), c.dataHabilitada);
        if (c.dataHabilitada) {
          EXPECT_EQ(d.AdrockDateTimeEdit1->Date().Value, rtl::DateOf(DataServidor()).Value);
        }
        EXPECT_EQ(d.DBGrid1->SelectedRows().Count(), 2) << "every row starts selected";
        EXPECT_EQ(d.CurrencyEdit1->Value(), 104) << "the first row's bank";
        EXPECT_EQ(d.Label5->Caption(), "CAIXA ECONOMICA FEDERAL");
        EXPECT_FALSE(d.B_ImpressaoLaser->Visible());
        EXPECT_FALSE(d.B_OK->Visible());
        testsupport::Screenshot(d, "NotaFaturadaBoletoMatricial");
        vcl::UserClick(d.b_Sair);
        if (d.ModalResult() == vcl::mrNone) d.SetModalResult(vcl::mrCancel);
      });
      vcl::UserClick(lista->b_imprime_boleto);
      EXPECT_EQ(F_Nota_Faturada_Detalhe_Impressao, nullptr) << "released after";
      lista->Free();
    }
  }
  {  // The bank search fills the bank and its name
    auto* d = Abre(romaneio);
    testsupport::ScriptedDialogs dialogos;
    dialogos.Modal("", [](vcl::TForm& f) {
      auto& p = dynamic_cast<TF_PesquisaGlobal&>(f);
      vcl::UserReplaceText(p.Word_Search, "BRADESCO");
      vcl::UserClick(p.B_Pesquisa);
      vcl::UserClick(p.B_OK);
    });
    vcl::UserKey(d->CurrencyEdit1, vcl::VK_F3);
    EXPECT_EQ(d->CurrencyEdit1->Value(), 237);
    EXPECT_EQ(d->Label5->Caption(), "BANCO BRADESCO S.A.");
    Digita(d->CurrencyEdit1, 0);
    EXPECT_EQ(d->Label5->Caption(), "<Todos>");
  }
}

// ------------------------------------------------------------------------------- laser

class BoletosLaser : public BoletosNotaFaturada {
 protected:
  BoletosLaser() {
    Laser();
    titulo = Nota(341).Titulos[0];
    // One title on the invoice, so each case prints one slip.
    Exec("DELETE FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :T",
         {{"T", static_cast<long long>(Nota(341).Titulos[1])}});
    // No observation unless a case writes one.
    Exec("UPDATE ZELTA_FIN.BANCO SET OBSERVACAO_BOLETO = NULL");
  }
  // Prints the invoice's slips by laser with that bank chosen; the messages are answered.
  void Imprime(std::int64_t nota, double banco, testsupport::ScriptedDialogs& dialogos) {
    (void)dialogos;
    fotos.clear();
    impressos.clear();
    Homologa();
    auto* d = Abre(Carga(nota));
    Seleciona({nota});
    Digita(d->CurrencyEdit1, banco);
    vcl::UserClick(d->B_ImpressaoLaser);
  }
  void Titulo(const std::string& atribuicoes) {
    Exec("UPDATE ZELTA_FIN.TITULO_RECEBER SET NUMERO_TITULO_BANCO = NULL, " + atribuicoes +
             " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
         {{"T", static_cast<long long>(titulo)}});
  }
  using BoletosNotaFaturada::Titulo;
  std::int64_t titulo = 0;
};

TEST_F(BoletosLaser, EachTitleRowWritesItsSlipAndInstructionLines) {
  {  // Each title row writes its slip
    // Rows of banks the demo lacks, their slips drawn at the 341 account.
    for (int b : {741, 399, 453, 422, 107, 320}) Banco(b, "BANCO " + std::to_string(b));
    // A correspondent account of bank 320.
    Exec(
        "INSERT INTO ZELTA_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, NUMERO_AGENCIA,"
        " CODIGO_AGENCIA, DIGITO, NOME) VALUES (990, 320, '0320', '0320', '1', 'AGÊNCIA 320')");
    Exec(
        "INSERT INTO ZELTA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO,"
        " NUMERO_CONTA, DIGITO, SEQUENCIAL_AGENCIA, NOME, SACADOR_AVALISTA, CODIGO_EMPRESA)"
        " VALUES (990, 320, '55555', '5', 990, 'CORRESPONDENTE 320', 'Banco Trezentos e Vinte',"
        " 8)");
    const std::string cnpj =
        Scalar("SELECT CNPJ FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 8").AsString();
    struct Caso {
      const char* nome;
      std::vector<std::string> sql;  // run before the print
      int banco;
      Linha esperado;
    } casos[] = {
        {"wallet printed, bank 741",
         {"UPDATE ZELTA_FIN.CARTEIRA SET CARTEIRA_IMPRESSAO = '112'"},
         741,
         {{"Carteira", "19"}, {"Banco", "237"}}},
        {"wallet printed, 399 registered",
         {"UPDATE ZELTA_FIN.CARTEIRA SET CARTEIRA_IMPRESSAO = '112'"},
         399,
         {{"Carteira", "CSB"}}},
        {"wallet printed, 399 unregistered",
         {"UPDATE ZELTA_FIN.CARTEIRA SET CARTEIRA_IMPRESSAO = '112'",
          "UPDATE ZELTA_FIN.CONTA_CORRENTE SET COBRANCA_REGISTRADA = 0 WHERE CODIGO_BANCO = 341"},
         399,
         {{"Carteira", "CNR"},
          {"Modelo", std::to_string(static_cast<int>(TModeloBoleto::BoletoSemRegistro))}}},
        {"wallet printed, 399 of another collection type",
         {"UPDATE ZELTA_FIN.CARTEIRA SET CARTEIRA_IMPRESSAO = '112', TIPO_COBRANCA = 1"},
         399,
         {{"Carteira", "112"}}},
        {"wallet printed, other bank",
         {"UPDATE ZELTA_FIN.CARTEIRA SET CARTEIRA_IMPRESSAO = '112'"},
         341,
         {{"Carteira", "112"}}},
        {"no wallet printed, 453", {}, 453, {{"Carteira", "CS-46"}}},
        {"no wallet printed, 422 under METODO_H",
         {"UPDATE ZELTA.CONFIG_ZELTA SET CALCULO_FATURAMENTO = 'METODO_H'"},
         422,
         {{"Carteira", "02"}}},
        {"no wallet printed, 422 otherwise", {}, 422, {{"Carteira", "09"}}},
        {"no wallet printed, 399 registered", {}, 399, {{"Carteira", "CSB"}}},
        {"no wallet printed, 741", {}, 741, {{"Carteira", "19"}}},
        {"no wallet printed, other bank", {}, 341, {{"Carteira", "09"}, {"Banco", "341"}}},
        {"discount as reduction, METODO_C",
         {"UPDATE ZELTA.CONFIG_ZELTA SET CALCULO_FATURAMENTO = 'METODO_C'"},
         341,
         {{"ValorAbatimento", "10.0000"},
          {"DataAbatimento", ""},
          {"ValorDesconto", "0.0000"},
          {"DataDesconto", ""}}},
        {"discount as reduction with its date, METODO_E",
         {"UPDATE ZELTA.CONFIG_ZELTA SET CALCULO_FATURAMENTO = 'METODO_E'"},
         341,
         {{"ValorAbatimento", "10.0000"},
          {"DataAbatimento", "10/01/2024"},
          {"ValorDesconto", "0.0000"}}},
        {"discount, other method",
         {"UPDATE ZELTA.CONFIG_ZELTA SET CALCULO_FATURAMENTO = 'METODO_A'"},
         341,
         {{"ValorAbatimento", "0.0000"},
          {"ValorDesconto", "10.0000"},
          {"DataDesconto", "10/01/2024"}}},
        {"mora as a percentage, to four places",
         {"UPDATE ZELTA.CONFIG_ZELTA SET CALCULO_MORA = 'METODO_C'",
          "UPDATE ZELTA_FIN.TITULO_RECEBER SET VALOR = 123.45"},
         341,
         {{"ValorMoraJuros", "0.4074"}}},
        {"mora as an amount", {}, 341, {{"ValorMoraJuros", "0.3300"}}},
        {"correspondent 320",
         {"UPDATE ZELTA_FIN.TITULO_RECEBER SET SEQ_CONTA_CORRESPONDENTE = 990"},
         341,
         {{"BancoCorrespondente", "320"},
          {"Cedente.RazaoSocial", "Frigorífico Vale do Taquari Ltda - Filial Lajeado"},
          {"Cedente.NumeroCPFCGC", "0" + cnpj},
          {"Cedente.Endereco.Rua", "Rua Júlio de Castilhos"},
          {"SacadoAvalista.Nome", "Banco Trezentos e Vinte"},
          {"SacadoAvalista.NumeroCPFCGC", "0" + cnpj}}},
        {"bank 453 contract",
         {"UPDATE ZELTA_FIN.CONTA_CORRENTE SET IDENTIFICACAO_EMPRESA_COBRANCA = 'ABCD1234567890'"
          " WHERE CODIGO_BANCO = 341"},
         453,
         {{"TipoContrato", "12"}, {"NumeroContrato", "3456789"}, {"DigitoContrato", "0"}}},
        {"399 unregistered takes the payee's address",
         {"UPDATE ZELTA_FIN.CONTA_CORRENTE SET COBRANCA_REGISTRADA = 0 WHERE CODIGO_BANCO = 341"},
         399,
         {{"Cedente.Endereco.Rua", "Rua Júlio de Castilhos, 1200 Centro"},
          {"Cedente.Endereco.Complemento", "95900000 Lajeado RS"},
          {"Carteira", "CNR"}}},
    };
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.nome);
      Exec("UPDATE ZELTA_FIN.CARTEIRA SET CARTEIRA_IMPRESSAO = NULL, TIPO_COBRANCA = 0");
      Exec(
          "UPDATE ZELTA_FIN.CONTA_CORRENTE SET COBRANCA_REGISTRADA = 1,"
          " IDENTIFICACAO_EMPRESA_COBRANCA = NULL WHERE CODIGO_BANCO = 341");
      Exec("UPDATE ZELTA.CONFIG_ZELTA SET CALCULO_FATURAMENTO = NULL, CALCULO_MORA = NULL");
      Titulo("CODIGO_BANCO = " + std::to_string(c.banco) +
             ", VALOR = 200, DESCONTO = 5, SEQ_CONTA_CORRESPONDENTE = NULL");
      Exec(
          "UPDATE ZELTA_FIN.TITULO_RECEBER SET DATA_DESCONTO = :D WHERE SEQUENCIAL_TITULO_RECEBER"
          " = :T",
          {{"D", rtl::EncodeDate(2024, 1, 10)}, {"T", static_cast<long long>(titulo)}});
      for (const std::string& s : c.sql)
        Exec(s + (s.find("TITULO_RECEBER SET") != std::string::npos
                      ? " WHERE SEQUENCIAL_TITULO_RECEBER = " + std::to_string(titulo)
                      : ""));
      testsupport::ScriptedDialogs dialogos;
      Imprime(Nota(341).Nota, c.banco, dialogos);
      ASSERT_EQ(fotos.size(), 1u);
      for (const auto& [propriedade, valor] : c.esperado)
        EXPECT_EQ(fotos[0].at(propriedade), valor) << propriedade;
    }
  }
  {  // Instruction lines follow the billing method
    const std::string cnpj =
        Scalar("SELECT CNPJ FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1").AsString();
    Banco(107, "BANCO BBM");
    struct Caso {
      const char* metodo;
      double valor;
      int banco;
      std::string linhas;
      int especie;
    } casos[] = {
        {"METODO_B", 300.00, 341,
         "  |PROTESTAR APOS 20 DIAS CORRIDOS DO VENCIMENTO|  |C.N.P.J./CEDENTE - " + cnpj +
             "|  |  |  |(",
         edDuplicataMercantil},
        {"METODO_B", 300.01, 341,
         "  |PROTESTAR APOS 05 DIAS CORRIDOS DO VENCIMENTO|  |C.N.P.J./CEDENTE - " + cnpj +
             "|  |  |  |(",
         edDuplicataMercantil},
        {"METODO_E", 300.00, 341,
         "Apos o vencimento cobrar 2%|Sujeito a protesto apos 03 dias do vencimento|***Ordem de "
         "pagamento nao quita o boleto***",
         edFatura},
        {"METODO_H", 300.00, 107,
         "Após o vencimento cobrar R$600,00 diários, referentes a mora.|Crédito empenhado ao banco"
         " BBM o pagamento somente pode ser feito por este boleto.",
         edFatura},
    };
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string(c.metodo) + " " + std::to_string(c.valor));
      Exec("UPDATE ZELTA.CONFIG_ZELTA SET CALCULO_FATURAMENTO = :M",
           {{"M", std::string(c.metodo)}});
      Titulo("CODIGO_BANCO = " + std::to_string(c.banco) + ", VALOR = " + std::to_string(c.valor) +
             ", CODIGO_EMPRESA_LOCAL = 1");
      testsupport::ScriptedDialogs dialogos;
      Imprime(Nota(341).Nota, c.banco, dialogos);
      ASSERT_EQ(fotos.size(), 1u);
      const std::string linhas = fotos[0].at("Instrucoes");
      if (std::string(c.metodo) == "METODO_B") {
        EXPECT_EQ(linhas.substr(0, c.linhas.size()), c.linhas);
        EXPECT_NE(linhas.find(") (NF: 3001)"), std::string::npos) << linhas;
      } else {
        EXPECT_EQ(linhas, c.linhas);
      }
      EXPECT_EQ(fotos[0].at("EspecieDocumento"), std::to_string(c.especie));
    }
  }
  {  // The julian due date of published dates
    struct Caso {
      int ano, mes, dia;
      const char* juliana;
    } casos[] = {{2024, 1, 1, "0014"},
                 {2024, 12, 31, "3664"},
                 {2025, 2, 28, "0595"},
                 {2026, 12, 31, "3656"},
                 {2028, 2, 29, "0608"}};
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.juliana);
      Exec(
          "UPDATE ZELTA_FIN.TITULO_RECEBER SET NUMERO_TITULO_BANCO = NULL, CODIGO_BANCO = 341,"
          " DATA_VENCIMENTO = :D,"
          " DATA_VENCIMENTO_ORIGINAL = :D WHERE SEQUENCIAL_TITULO_RECEBER = :T",
          {{"D", rtl::EncodeDate(c.ano, c.mes, c.dia)}, {"T", static_cast<long long>(titulo)}});
      testsupport::ScriptedDialogs dialogos;
      Imprime(Nota(341).Nota, 341, dialogos);
      ASSERT_EQ(fotos.size(), 1u);
      EXPECT_EQ(fotos[0].at("DataJuliana"), c.juliana);
    }
  }
}

TEST_F(BoletosLaser, ThePlaceholdersAreFilledFromTheTitlesLinksOrLeftWhenTheLookUpFails) {
  {  // The observations placeholders are filled from the titles links
    const std::string pedido =
        Scalar(
            "SELECT P.NUMERO_PEDIDO FROM ZELTA_VEN.PEDIDO P, ZELTA_MAT.NOTA_SAIDA N"
            " WHERE P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO AND N.SEQUENCIAL_NOTA_SAIDA = :N",
            {{"N", static_cast<long long>(Nota(341).Nota)}})
            .AsString();
    Exec(
        "UPDATE ZELTA_FIN.BANCO SET OBSERVACAO_BOLETO = 'Pedido <numero pedido>, de novo"
        " <numero pedido>; NF <numero nota>.<valor abatimento> Multa <valor_multa>'"
        " WHERE CODIGO_BANCO = 341");
    Titulo("VALOR = 200, MULTA = 2");
    testsupport::ScriptedDialogs dialogos;
    Imprime(Nota(341).Nota, 341, dialogos);
    ASSERT_EQ(fotos.size(), 1u);
    // A blank line first, then the observation: no reduction on the title, the fine as plain text.
    EXPECT_EQ(fotos[0].at("Instrucoes"),
              "  |Pedido " + pedido + ", de novo " + pedido + "; NF 3001. Multa 4");
  }
  {  // A placeholder whose look up fails stays as it was
    // The title's row as the laser query gives it, read while the session works.
    auto* d = Abre(Carga(Nota(341).Nota));
    data::TQuery& q = *d->Q_Impressao_Boleto_Laser;
    LimpaClausulaIn(0);
    InsereClausulaIn(0, rtl::Variant(static_cast<long long>(Nota(341).Nota)));
    q.SetSQLText(d->sql_boleto_laser);
    AtivaTrechoSQL(q, {"CRITERIO-00"}, false);
    q.ParamByName("DATA_BASE")->SetAsDateTime(rtl::Now());
    q.ParamByName("OPCAO_VALOR")->SetAsInteger(0);
    q.Open();
    ASSERT_FALSE(q.Eof());
    TFonteBoleto f;
    f.Titulo = &q;
    TConteudoBoleto c(f, kRegrasImpressaoLaser);
    const std::string texto = "NF <numero nota>, pedido <numero pedido>, cliente <codigo cliente>";
    EXPECT_EQ(c.SubstituiVariaveis("<numero nota>", 0, 1), "3001");
    // Look-ups on a session that fails: their placeholders stay, the others are filled.
    data::TDatabase fora;
    SetDatabase1(&fora);
    const std::string r = c.SubstituiVariaveis(texto, 0, 1);
    SetDatabase1(&db());
    EXPECT_EQ(r, "NF <numero nota>, pedido <numero pedido>, cliente " +
                     q.FieldByName("CODIGO_CLIENTE")->AsString());
    // A title linked to no invoice or order: both give empty text.
    Exec("DELETE FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :T",
         {{"T", static_cast<long long>(titulo)}});
    EXPECT_EQ(c.SubstituiVariaveis(texto, 0, 1),
              "NF , pedido , cliente " + q.FieldByName("CODIGO_CLIENTE")->AsString());
  }
}

TEST_F(BoletosLaser, PastTheEndOfTheRangeNothingIsNumberedAndASecondSlipCarriesNothingOfTheFirst) {
  {  // Past the end of the range nothing more is numbered
    // The demo's load: bank 104, account at 998 of its range, two titles.
    struct Caso {
      double fim;
      std::vector<std::string> mensagens;
      std::vector<std::string> numeros;
    } casos[] = {
        {1000, {"está acabando!!", "acabou!"}, {"999", "1000"}},
        {999, {"acabou!", "acabou!"}, {"999", "<null>"}},
    };
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.fim);
      Exec(
          "UPDATE ZELTA_FIN.CONTA_CORRENTE SET NUMERO_BOLETO = 998, NOSSO_NUMERO_FIM = :F"
          " WHERE NOME = 'COBRANÇA FAIXA FINAL'",
          {{"F", c.fim}});
      Exec(
          "UPDATE ZELTA_FIN.TITULO_RECEBER SET NUMERO_TITULO_BANCO = NULL WHERE CODIGO_BANCO = "
          "104");
      testsupport::ScriptedDialogs dialogos;
      std::vector<std::string> vistas;
      for (size_t i = 0; i < c.mensagens.size(); ++i)
        dialogos.Modal("F_MensagemNossoNumero", [&](vcl::TForm& f) {
          vistas.push_back(dynamic_cast<TF_MensagemNossoNumero&>(f).lblMensagem->Caption());
          vcl::UserClick(dynamic_cast<TF_MensagemNossoNumero&>(f).B_Sair);
        });
      Imprime(nota104, 104, dialogos);
      ASSERT_EQ(vistas.size(), c.mensagens.size());
      for (size_t i = 0; i < vistas.size(); ++i)
        EXPECT_NE(vistas[i].find(c.mensagens[i]), std::string::npos) << vistas[i];
      const auto titulos = TitulosDe(nota104);
      ASSERT_EQ(titulos.size(), 2u);
      for (size_t i = 0; i < titulos.size(); ++i)
        EXPECT_EQ(Titulo("NUMERO_TITULO_BANCO", titulos[i]), c.numeros[i]);
      std::vector<std::string> impressas;
      for (const Linha& l : fotos) impressas.push_back(l.at("NossoNumero"));
      std::vector<std::string> esperadas;
      for (const std::string& n : c.numeros)
        if (n != "<null>") esperadas.push_back(n);
      EXPECT_EQ(impressas, esperadas) << "no slip outside the range";
    }
  }
  {  // A second slip carries nothing of the first
    // The first title: guarantor, discount, printed payee address and species of its own.
    const auto primeiro = Nota(001).Titulos[0], segundo = Nota(001).Titulos[1];
    Exec(
        "INSERT INTO ZELTA_FIN.CARTEIRA (CODIGO_CARTEIRA, DESCRICAO, CARTEIRA, ESPECIE_BOLETO,"
        " TIPO_COBRANCA) VALUES (77, 'OUTRA', '17', NULL, 0)");
    Exec(
        "INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO,"
        " CODIGO_CARTEIRA) VALUES (77, 'BOLETO SIMPLES', 'CO', 77)");
    const auto conta = Scalar(
                           "SELECT SEQUENCIAL_CONTA_CORRENTE FROM ZELTA_FIN.TITULO_RECEBER"
                           " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
                           {{"T", static_cast<long long>(primeiro)}})
                           .AsInteger();
    Exec(
        "UPDATE ZELTA_FIN.CONTA_CORRENTE SET IMPRIME_SACADOR_AVALISTA = 1, SACADOR_AVALISTA ="
        " 'Avalista Um', IMPRIME_ENDERECO_CEDENTE = 1, ENDERECO = 'Rua da Conta', NUMERO = '1',"
        " BAIRRO = 'B', CIDADE = 'C', UF = 'RS', CEP = '95900000'"
        " WHERE SEQUENCIAL_CONTA_CORRENTE = :C",
        {{"C", conta}});
    // The second at an account of the same bank without them.
    const auto outra =
        Scalar("SELECT MAX(SEQUENCIAL_CONTA_CORRENTE) + 1 FROM ZELTA_FIN.CONTA_CORRENTE")
            .AsInteger();
    Exec(
        "INSERT INTO ZELTA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO,"
        " NUMERO_CONTA, DIGITO, SEQUENCIAL_AGENCIA, NOME, NUMERO_BOLETO, CODIGO_CEDENTE,"
        " DIGITO_CEDENTE, CODIGO_EMPRESA, CODIGO_EMPRESA_BANCO)"
        " SELECT :S, CODIGO_BANCO, '54321', '0', SEQUENCIAL_AGENCIA, 'SEGUNDA', 5000,"
        " CODIGO_CEDENTE, DIGITO_CEDENTE, CODIGO_EMPRESA, CODIGO_EMPRESA_BANCO"
        " FROM ZELTA_FIN.CONTA_CORRENTE WHERE SEQUENCIAL_CONTA_CORRENTE = :C",
        {{"S", outra}, {"C", conta}});
    Exec(
        "UPDATE ZELTA_FIN.TITULO_RECEBER SET DESCONTO = 5, DATA_DESCONTO = DATA_VENCIMENTO - 5"
        " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
        {{"T", static_cast<long long>(primeiro)}});
    Exec(
        "UPDATE ZELTA_FIN.TITULO_RECEBER SET SEQUENCIAL_CONTA_CORRENTE = :C,"
        " ID_ESPECIE_COBRANCA = 77, DESCONTO = NULL, DATA_DESCONTO = NULL"
        " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
        {{"C", outra}, {"T", static_cast<long long>(segundo)}});
    testsupport::ScriptedDialogs dialogos;
    Imprime(Nota(001).Nota, 1, dialogos);
    ASSERT_EQ(fotos.size(), 2u);
    const Linha& um = fotos[0];
    const Linha& dois = fotos[1];
    EXPECT_EQ(um.at("SacadoAvalista.Nome"), "Avalista Um");
    EXPECT_NE(um.at("Cedente.EnderecoCedente"), "");
    EXPECT_EQ(um.at("ValorDesconto"), "10.0000");
    EXPECT_EQ(um.at("EspecieDocumento"), std::to_string(edDuplicataMercantil));
    EXPECT_EQ(dois.at("SacadoAvalista.Nome"), "");
    EXPECT_EQ(dois.at("SacadoAvalista.NumeroCPFCGC"), "");
    EXPECT_EQ(dois.at("Cedente.EnderecoCedente"), "");
    EXPECT_EQ(dois.at("ValorDesconto"), "0.0000");
    EXPECT_EQ(dois.at("DataDesconto"), "");
    EXPECT_EQ(dois.at("EspecieDocumento"), std::to_string(edRecibo)) << "the design value";
    EXPECT_NE(um.at("NossoNumero"), dois.at("NossoNumero"));
  }
}

// Two clerks at once on one account: the other clerk's number, taken in its open transaction,
// holds this clerk's slip until it is committed, and this clerk's slip takes the next number.
TEST_F(BoletosLaser, TwoClerksPrintingAtOnceOnOneAccountNeverShareANossoNumero) {
  const auto outro = Nota(341).Titulos[1];
  Exec(
      "UPDATE ZELTA_FIN.TITULO_RECEBER SET NUMERO_TITULO_BANCO = NULL"
      " WHERE SEQUENCIAL_TITULO_RECEBER IN (:A, :B)",
      {{"A", static_cast<long long>(titulo)}, {"B", static_cast<long long>(outro)}});
  ASSERT_EQ(Titulo("SEQUENCIAL_CONTA_CORRENTE", outro),
            Titulo("SEQUENCIAL_CONTA_CORRENTE", titulo));
  fotos.clear();
  Homologa();
  auto* d = Abre(Carga(Nota(341).Nota));
  Seleciona({Nota(341).Nota});
  Digita(d->CurrencyEdit1, 341);
  std::unique_ptr<data::TDatabase> estacao = db().OpenSecondConnection();
  std::mutex m;
  std::condition_variable cv;
  bool tomou = false, esperando = false;
  auto antes = data::SetLockWaitHook([&] {
    std::lock_guard<std::mutex> l(m);
    esperando = true;
    cv.notify_all();
  });
  std::string erro;
  std::thread outraEstacao([&] {
    try {
      estacao->StartTransaction();
      hostdb::Exec(*estacao, "begin\n  ZELTA_fin.pkg_titulo_receber.geranossonumero(:T);\nend;",
                   {{"T", static_cast<long long>(outro)}});
      std::unique_lock<std::mutex> l(m);
      tomou = true;
      cv.notify_all();
      // The embedded engine tells when this clerk waits; a server is given a moment.
      cv.wait_for(l, std::chrono::milliseconds(testsupport::OnServer() ? 600 : 3000),
                  [&] { return esperando; });
      l.unlock();
      estacao->Commit();
    } catch (const std::exception& e) {
      erro = e.what();
      if (estacao->InTransaction()) estacao->Rollback();
    }
  });
  {
    std::unique_lock<std::mutex> l(m);
    cv.wait_for(l, std::chrono::seconds(10), [&] { return tomou; });
  }
  vcl::UserClick(d->B_ImpressaoLaser);
  outraEstacao.join();
  data::SetLockWaitHook(antes);
  EXPECT_EQ(erro, "");
  const std::string daOutra = Titulo("NUMERO_TITULO_BANCO", outro);
  const std::string desta = Titulo("NUMERO_TITULO_BANCO", titulo);
  ASSERT_NE(daOutra, "<null>");
  ASSERT_EQ(fotos.size(), 1u);
  EXPECT_EQ(fotos[0].at("NossoNumero"), desta);
  EXPECT_EQ(std::stoll(desta), std::stoll(daOutra) + 1);
}

TEST_F(BoletosLaser, TheLaserRefusesOrPrintsByComponentOrOnPaperThatScans) {
  {  // The laser refuses what it cannot print
    struct Caso {
      const char* nome;
      double banco;
      bool nenhuma;
      DialogKind tipo;
      const char* mensagem;
    } casos[] = {
        {"bank 0", 0, false, DialogKind::ShowMessage,
         "Não é possível imprimir os boletos para o banco 000!!!"},
        {"nothing selected", 341, true, DialogKind::MessageBox,
         "Selecione alguma Nota para poder imprimir o boleto!!!"},
        {"no title of that bank", 104, false, DialogKind::MessageDlg,
         "Não há boletos a serem impressos para este banco!"},
        {"no account on the title nor at the bank", 341, false, DialogKind::MessageDlg,
         "Não existe Conta Corrente cadastrada no título e nenhuma conta default neste banco!"},
    };
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.nome);
      testsupport::ScriptedDialogs dialogos;
      auto* d = Abre(Carga(Nota(341).Nota));
      if (c.banco == 0) testsupport::Screenshot(*d, "NotaFaturadaBoletoLaser");
      EXPECT_TRUE(d->B_ImpressaoLaser->Visible());
      EXPECT_FALSE(d->b_imprime->Enabled());
      EXPECT_FALSE(d->boleto_1->Enabled());
      if (c.nenhuma) Desmarca();
      Digita(d->CurrencyEdit1, c.banco);
      const bool semConta = std::string(c.mensagem).find("Conta Corrente") != std::string::npos;
      const rtl::Variant conta =
          Scalar("SELECT SEQUENCIAL_CONTA_CORRENTE FROM ZELTA_FIN.BANCO WHERE CODIGO_BANCO = 341");
      if (semConta) {
        Exec(
            "UPDATE ZELTA_FIN.TITULO_RECEBER SET SEQUENCIAL_CONTA_CORRENTE = NULL"
            " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
            {{"T", static_cast<long long>(titulo)}});
        Exec(
            "UPDATE ZELTA_FIN.BANCO SET SEQUENCIAL_CONTA_CORRENTE = NULL WHERE CODIGO_BANCO = 341");
      }
      dialogos.Expect(c.tipo, vcl::mrOk, c.mensagem);
      vcl::UserClick(d->B_ImpressaoLaser);
      if (semConta) {
        Exec(
            "UPDATE ZELTA_FIN.TITULO_RECEBER SET SEQUENCIAL_CONTA_CORRENTE = :C"
            " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
            {{"C", conta}, {"T", static_cast<long long>(titulo)}});
        Exec("UPDATE ZELTA_FIN.BANCO SET SEQUENCIAL_CONTA_CORRENTE = :C WHERE CODIGO_BANCO = 341",
             {{"C", conta}});
      }
      EXPECT_TRUE(fotos.empty());
      EXPECT_EQ(Titulo("NUMERO_TITULO_BANCO", titulo), "<null>");
    }
  }
  {  // Component titles go to the component
    Exec(
        "UPDATE ZELTA_FIN.BANCO SET OBSERVACAO_BOLETO = 'NF <numero nota>.' WHERE CODIGO_BANCO"
        " = 341");
    testsupport::ScriptedDialogs dialogos;
    Imprime(demo.Componente.Nota, 341, dialogos);
    EXPECT_EQ(dialogo->bltBoleto->NossoNumero, "") << "the engine's title is not filled";
    const TRegistroCobreBemX& r = RegistroCobreBemX();
    EXPECT_EQ(r.Impressos, 1);
    EXPECT_EQ(r.Valor("Documento[1].NossoNumero").AsString(),
              Titulo("NUMERO_TITULO_BANCO", demo.Componente.Titulos[0]));
    EXPECT_EQ(r.Valor("Documento[1].PadroesBoleto.InstrucoesCaixa").AsString(),
              "NF " + std::to_string(3006) + ".");
    EXPECT_EQ(dialogo->CaminhoExe, "C:\\CobreBemX\\Imagens\\BannerCBX.gif");
  }
  {  // The slip on paper scans to the engines barcode
    testsupport::ScriptedDialogs dialogos;
    Imprime(Nota(341).Nota, 341, dialogos);
    ASSERT_EQ(impressos.size(), 1u);
    const TBltCobCodBar codigo = dialogo->bltBoleto->CodigoBarra();
    const std::string pdf = pasta + "/laser.pdf";
    print::SalvaPdf(impressos[0], pdf);
    const std::string png = pasta + "/rodape";
    CommandOutput("pdftoppm -r 300 -gray -singlefile -x 0 -y 3100 -W 2480 -H 408 -png '" + pdf +
                  "' '" + png + "'");
    EXPECT_EQ(
        CommandOutput("zbarimg -q --raw -Sdisable -Si25.enable '" + png + ".png' 2>/dev/null"),
        codigo.Codigo + "\n");
    const std::string texto = CommandOutput("pdftotext '" + pdf + "' -");
    EXPECT_NE(texto.find(codigo.LinhaDigitavel()), std::string::npos) << texto;
    EXPECT_NE(texto.find(Titulo("NUMERO_TITULO_BANCO", titulo)), std::string::npos) << texto;
  }
}

}  // namespace
