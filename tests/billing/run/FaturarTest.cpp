// The billing run of one ticked load as the clerk starts it from the billing tab: the invoices,
// items and titles the database generates, the renumbered titles, the MDF-e, the refusals with
// their messages (each leaving the invoices and titles as they were), the weight difference and
// its release, and a failure inside the run that undoes it all.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <tuple>

#include "billing/run/BoletosRomaneio.h"
#include "billing/run/U_Faturamento_Nota_Saida.h"
#include "billing/run/U_Gera_Nota_Saida.h"
#include "billing/run/U_Gera_Nota_Saida_Produto.h"
#include "billing/run/U_Nota_Faturada.h"
#include "billing/detail/VerificaPeso.h"
#include "frame/forms/C_Form5.h"
#include "edoc/manager/U_eDoc.h"
#include "finance/slips/U_EdocImpressaoBoleto.h"
#include "frame/routines/Mensagens.h"
#include "host/servidores/FakeHttpServer.h"
#include "hostdb/StandIns.h"
#include "tests/billing/FaturamentoFixture.h"
#include "tests/support/Screenshot.h"

namespace {

using vcl::DialogKind;

constexpr std::int64_t kAguardandoLacre = 12;  // company 1, pending: the seal still to come
constexpr std::int64_t kClienteRetira = 13;    // ready: modality 9 with its seal
constexpr std::int64_t kLiberado = 14;         // ready: closed for billing by MSILVA
constexpr const char* kConfirma = "Confirma a geração do Faturamento ?";
constexpr const char* kConcluido = "Processamento Concluído!";

class Faturar : public FaturamentoTest {
 protected:
  // The library's messages as the module shows them: in dialogs.
  // Each case starts from a version without the weight check, whatever an earlier test of the
  // program registered.
  Faturar() : mensagens_(MostraMensagensEmDialogos()) { RegistraVerificaPeso({}); }
  ~Faturar() override {
    RegistraVerificaPeso({});
    SetMostraMensagem(mensagens_);
  }

  void AbreNoDia() {
    Abre();
    PeriodoDoDia(0);
  }
  // Ticks the load and clicks "Faturar".
  void Fatura(std::int64_t romaneio) {
    Marca(romaneio);
    vcl::UserClick(janela->b_faturar);
  }
  void Confirma(vcl::TModalResult resposta = vcl::mrYes) {
    dialogos.Expect(DialogKind::MessageDlg, resposta, kConfirma);
    if (resposta == vcl::mrYes) dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, kConcluido);
  }
  // What a run writes, counted: invoices, items, titles and their links, billed orders, NF-e,
  // MDF-e and audit rows.
  // `log`: with the audit log, whose lines outlive a rollback on purpose.
  std::string Escrito(bool log = true) {
    std::string s;
    for (const char* tabela :
         {"ZELTA_MAT.NOTA_SAIDA", "ZELTA_VEN.ITEM_SAIDA_PRODUTO", "ZELTA_FIN.TITULO_RECEBER",
          "ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER", "ZELTA_NFE.NOTA_FISCAL", "ZELTA_FIS.MDFE"})
      s += Texto(std::string("SELECT COUNT(*) FROM ") + tabela) + " ";
    if (log) s += Texto("SELECT COUNT(*) FROM ZELTA.LOG_ZELTA") + " ";
    s += Texto("SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO WHERE SITUACAO = 'F'") + " ";
    s +=
        Texto("SELECT SEQUENCIA_NOTA FROM ZELTA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1");
    return s;
  }
  // The hub's reclassification resource configured at `url`, and load 14's item drawn from the
  // stock account of product 1001 (material with an EFD item type) in a weighed batch: the hub
  // must hear of its billing.
  void ReclassificacaoNoHub(const std::string& url) {
    Exec(
        "INSERT INTO ZELTA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, USUARIO, SENHA, TOKEN)"
        " VALUES (1, 'QuorvexWebhooks', :U, 'zelta', 'segredo', 'tok-1')",
        {{"U", url}});
    Exec(
        "INSERT INTO ZELTA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API,"
        " NOME_RECURSO, STORED_PROCEDURE) VALUES (1, 1, 'Reclassificacao', "
        "'api/v1/reclassificacao')");
    // Load 14's item is drawn from the stock account of product 1001, whose material has an EFD
    // item type, and was shipped in a weighed batch: the hub must hear of the billing.
    Exec(
        "INSERT INTO ZELTA_FIS.TIPO_ITEM_EFD (ID_TIPO_ITEM_EFD, CODIGO, DESCRICAO)"
        " VALUES (1, '04', 'Produto Acabado')");
    Exec(
        "INSERT INTO ZELTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, ID_TIPO_ITEM_EFD)"
        " SELECT P.CODIGO_MATERIAL, P.DESCRICAO, 1 FROM ZELTA_VEN.PRODUTO P"
        "  WHERE P.CODIGO_PRODUTO = '1001' AND NOT EXISTS (SELECT 1 FROM ZELTA_MAT.MATERIAL M"
        "  WHERE M.CODIGO_MATERIAL = P.CODIGO_MATERIAL)");
    Exec(
        "UPDATE ZELTA_MAT.MATERIAL SET ID_TIPO_ITEM_EFD = 1 WHERE CODIGO_MATERIAL IN"
        " (SELECT CODIGO_MATERIAL FROM ZELTA_VEN.PRODUTO WHERE CODIGO_PRODUTO = '1001')");
    Exec(
        "INSERT INTO ZELTA_VEN.CONTA_CORRENTE_PRODUTO (SEQUENCIAL_CONTA_CORRENTE, CODIGO_EMPRESA,"
        " SEQUENCIAL_PRODUTO) SELECT 900, 1, MIN(SEQUENCIAL_PRODUTO) FROM ZELTA_VEN.PRODUTO"
        "  WHERE CODIGO_PRODUTO = '1001'");
    Exec(
        "UPDATE ZELTA_VEN.ITEM_PEDIDO SET SEQ_CONTA_CORRENTE_ENTRADA = 900 WHERE SEQUENCIAL_PEDIDO"
        " IN (SELECT SEQUENCIAL_PEDIDO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = 14)");
    Exec(
        "INSERT INTO ZELTA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO,"
        " SEQUENCIAL_PRODUTO, PESO, CODIGO_ALMOXARIFADO)"
        " SELECT 1, I.SEQUENCIAL_ITEM_PEDIDO, I.SEQUENCIAL_PRODUTO, 30, 4"
        "   FROM ZELTA_VEN.ITEM_PEDIDO I WHERE I.SEQ_CONTA_CORRENTE_ENTRADA = 900");
  }
  TMostraMensagem mensagens_;
  // The product of load 14's order: 30 boxes at 178.80.
  std::int64_t ProdutoDoLiberado() {
    return Scalar(
               "SELECT MIN(I.SEQUENCIAL_PRODUTO) FROM ZELTA_VEN.ITEM_PEDIDO I"
               "  JOIN ZELTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO"
               " WHERE P.SEQUENCIAL_ROMANEIO = :R",
               {{"R", kLiberado}})
        .AsInteger();
  }
  std::int64_t NotasDoRomaneio(std::int64_t romaneio) {
    return Scalar("SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = :R",
                  {{"R", romaneio}})
        .AsInteger();
  }
  // The company bills on tomorrow's date (after hours, say).
  void AmanhaComoDataDeFaturamento() {
    rtl::TDateTime amanha = hoje + 1;
    db().StoredCode().Register("ZELTA_VEN.PKG_NOTA_SAIDA.DATA_FATURAMENTO",
                               [amanha](data::StoredCall&) { return rtl::Variant(amanha); });
  }
  // A weighing of the load whose net weight differs by `diferenca` from what it shipped
  // (30.6 kg gross of product 2001); the truck's fleet type allows 150 kg either way.
  void Pesagem(std::int64_t romaneio, double diferenca) {
    Exec(
        "INSERT INTO ZELTA_PEC.PESAGEM (ID_PESAGEM, CODIGO_EMPRESA, PLACA, TARA, DATA_TARA,"
        " DATA_CRIACAO, PESO_BRUTO, DATA_PESO_BRUTO, PESO_LIQUIDO)"
        " VALUES (31, 1, 'IUB2D48', 5000, :T, :T, :B, :T, :L)",
        {{"T", hoje + 7.0 / 24}, {"B", 5030.6 + diferenca}, {"L", 30.6 + diferenca}});
    Exec("UPDATE ZELTA_VEN.ROMANEIO SET ID_PESAGEM = 31 WHERE SEQUENCIAL_ROMANEIO = :R",
         {{"R", romaneio}});
  }
};

TEST_F(Faturar, TheClerkBillsAReadyLoadAndItsInvoicesItemsAndTitlesExist) {
  // Production NF-e: the titles take their invoice's number.
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET IDENTIFICACAO_AMBIENTE_NFE = 1 WHERE CODIGO_EMPRESA = 1");
  AbreNoDia();
  EXPECT_TRUE(janela->b_faturar->Enabled());
  EXPECT_TRUE(janela->Faturar1->Enabled());
  EXPECT_EQ(janela->b_faturar->Hint(), "Gerar Notas Fiscais para os Pedidos do Romaneio");
  EXPECT_EQ(Situacoes()[kLiberado], "A");
  std::int64_t pedido =
      Scalar("SELECT SEQUENCIAL_PEDIDO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = 14")
          .AsInteger();
  std::string numeroPedido = Texto(
      "SELECT NUMERO_PEDIDO FROM ZELTA_VEN.PEDIDO"
      " WHERE SEQUENCIAL_PEDIDO = :P",
      {{"P", pedido}});
  // The number after the company's last invoice of its species and series.
  const std::string numero = Texto(
      "SELECT MAX(NOTA_SAIDA) + 1 FROM ZELTA_MAT.NOTA_SAIDA"
      " WHERE CODIGO_EMPRESA = 1 AND ESPECIE = 'NF' AND SERIE = '1'");
  Confirma();
  Fatura(kLiberado);
  ASSERT_TRUE(erros.empty()) << erros.front();
  // One invoice of the order: 30 kg of product 2001 at 178.80, out on the billing date.
  EXPECT_EQ(Texto("SELECT NOTA_SAIDA || ' ' || SITUACAO || ' ' || TOTAL_PRODUTOS || ' ' ||"
                  " VALOR_TOTAL || ' ' || SERIE || ' ' || CODIGO_NATUREZA_OPERACAO"
                  "  FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = :P",
                  {{"P", pedido}}),
            numero + " G 5364 5364 1 5101");
  EXPECT_EQ(rtl::DateOf(Scalar("SELECT DATA_SAIDA FROM ZELTA_MAT.NOTA_SAIDA"
                               " WHERE SEQUENCIAL_PEDIDO = :P",
                               {{"P", pedido}})
                            .AsDateTime()),
            hoje);
  EXPECT_EQ(
      Texto("SELECT COUNT(*) FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO I, ZELTA_MAT.NOTA_SAIDA N"
            " WHERE I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA"
            " AND N.SEQUENCIAL_PEDIDO = :P AND I.QUANTIDADE = 30 AND I.VALOR_UNITARIO = 178.8",
            {{"P", pedido}}),
      "1");
  // Its titles, one per instalment of the order's terms (28 and 56 days), renumbered from the
  // order's number to the invoice's.
  EXPECT_EQ(Texto("SELECT LISTAGG(T.NUMERO_TITULO || ' ' || T.VALOR, ', ') WITHIN GROUP"
                  " (ORDER BY T.NUMERO_TITULO) FROM ZELTA_FIN.TITULO_RECEBER T,"
                  " ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT, ZELTA_MAT.NOTA_SAIDA N"
                  " WHERE RT.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"
                  " AND RT.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA"
                  " AND RT.SEQUENCIAL_PEDIDO = :P",
                  {{"P", pedido}}),
            numero + "-1 2682, " + numero + "-2 2682");
  EXPECT_NE(numeroPedido, numero);
  EXPECT_EQ(
      Texto("SELECT SITUACAO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P", {{"P", pedido}}),
      "F");
  // Billed on the billing date: the load can no longer be reopened.
  EXPECT_EQ(rtl::DateOf(Scalar("SELECT DATA_FATURAMENTO FROM ZELTA_VEN.PEDIDO"
                               " WHERE SEQUENCIAL_PEDIDO = :P",
                               {{"P", pedido}})
                            .AsDateTime()),
            hoje);
  // The list was read again: the load is billed, still the current row, the label hidden.
  EXPECT_EQ(Situacoes()[kLiberado], "F");
  EXPECT_EQ(janela->Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->AsInteger(), kLiberado);
  EXPECT_EQ(janela->Q_Romaneio->FieldByName("NOTAS_FISCAIS")->AsInteger(), 1);
  EXPECT_FALSE(janela->LblMensagem->Visible());
  EXPECT_FALSE(Database1().InTransaction());
  testsupport::Screenshot(*janela, "Faturamento_Faturado");
  // Billing it again is refused: it is no longer ready.
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                  "Para faturar o Romaneio deve estar com a situação \"Apto a Faturar\".");
  Fatura(kLiberado);
  EXPECT_EQ(NotasDoRomaneio(kLiberado), 1);
  // The demo's other ready load, collected by its client, is billed the same way (the refused
  // load's tick stays until the clerk removes it).
  Marca(kLiberado);
  Confirma();
  Fatura(kClienteRetira);
  ASSERT_TRUE(erros.empty()) << erros.front();
  EXPECT_EQ(NotasDoRomaneio(kClienteRetira), 1);
  EXPECT_EQ(Situacoes()[kClienteRetira], "F");
}

TEST_F(Faturar, AFrigCompanyBillsTheLoadAndItsTransshipmentChildrenWithTheBillingDate) {
  // The company's own carrier (same CNPJ) issues its MDF-e automatically.
  Exec(
      "UPDATE ZELTA_VEN.TRANSPORTADORA SET GERA_MDFE_AUTOMATICO = 1 WHERE CGC ="
      " (SELECT CNPJ FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1)");
  std::int64_t filho = Romaneio(NovoRomaneio{.dias = 0, .mestre = kLiberado, .transbordo = 1});
  std::int64_t pedidoFilho = Pedido(filho);
  AmanhaComoDataDeFaturamento();
  AbreNoDia();
  ASSERT_EQ(Texto("SELECT RAMO_ATIVIDADE FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1"), "FRIG");
  Confirma();
  Fatura(kLiberado);
  ASSERT_TRUE(erros.empty()) << erros.front();
  for (std::int64_t r : {kLiberado, filho}) {
    SCOPED_TRACE(r);
    EXPECT_EQ(NotasDoRomaneio(r), 1);
    EXPECT_EQ(rtl::DateOf(Scalar("SELECT MAX(DATA_SAIDA) FROM ZELTA_MAT.NOTA_SAIDA"
                                 " WHERE SEQUENCIAL_ROMANEIO = :R",
                                 {{"R", r}})
                              .AsDateTime()),
              hoje + 1);
    EXPECT_EQ(Texto("SELECT M.SITUACAO FROM ZELTA_FIS.MDFE M, ZELTA_VEN.ROMANEIO R"
                    " WHERE M.ID_MDFE = R.ID_MDFE AND R.SEQUENCIAL_ROMANEIO = :R",
                    {{"R", r}}),
              "D");
  }
  EXPECT_EQ(Texto("SELECT SITUACAO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
                  {{"P", pedidoFilho}}),
            "F");
}

TEST_F(Faturar, OtherCompaniesBillTheTickedLoadAloneOnTheCompanysBillingDate) {
  Exec("UPDATE ZELTA_FIS.EMPRESA SET RAMO_ATIVIDADE = 'OUTR' WHERE CODIGO_EMPRESA = 1");
  std::int64_t filho = Romaneio(NovoRomaneio{.dias = 0, .mestre = kLiberado, .transbordo = 1});
  Pedido(filho);
  AbreNoDia();
  Confirma();
  Fatura(kLiberado);
  ASSERT_TRUE(erros.empty()) << erros.front();
  EXPECT_EQ(NotasDoRomaneio(kLiberado), 1);
  EXPECT_EQ(NotasDoRomaneio(filho), 0);
  EXPECT_EQ(rtl::DateOf(Scalar("SELECT MAX(DATA_SAIDA) FROM ZELTA_MAT.NOTA_SAIDA"
                               " WHERE SEQUENCIAL_ROMANEIO = :R",
                               {{"R", kLiberado}})
                            .AsDateTime()),
            hoje);
}

// Another workstation changes the ready load after this clerk's list was read (its statement);
// the run reads the load again under its lock and refuses it with nothing written and no word of
// success.
class MudouNaOutraEstacao : public Faturar, public ::testing::WithParamInterface<const char*> {};

TEST_P(MudouNaOutraEstacao, TheLoadIsReadAgainInTheRunAndRefused) {
  AbreNoDia();
  EXPECT_EQ(Situacoes()[kLiberado], "A");
  {
    std::unique_ptr<data::TDatabase> outra = db().OpenSecondConnection();
    outra->StartTransaction();
    hostdb::Exec(*outra, GetParam());
    outra->Commit();
  }
  const std::string antes = Escrito();
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, kConfirma);
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                  "Para faturar o Romaneio deve estar com a situação \"Apto a Faturar\".");
  Fatura(kLiberado);
  EXPECT_TRUE(erros.empty()) << erros.front();
  EXPECT_EQ(Escrito(), antes);
  EXPECT_FALSE(Database1().InTransaction());
  EXPECT_FALSE(janela->LblMensagem->Visible());
}

INSTANTIATE_TEST_SUITE_P(
    Faturar, MudouNaOutraEstacao,
    ::testing::Values("BEGIN ZELTA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(14); END;",
                      "UPDATE ZELTA_VEN.ROMANEIO SET SITUACAO = 'C' WHERE SEQUENCIAL_ROMANEIO = 14"),
    [](const ::testing::TestParamInfo<const char*>& i) {
      return i.index == 0 ? std::string("Billed") : std::string("Cancelled");
    });

TEST_F(Faturar, AFailingRenumberingUndoesTheWholeRun) {
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET IDENTIFICACAO_AMBIENTE_NFE = 1 WHERE CODIGO_EMPRESA = 1");
  db().StoredCode().Register("ZELTA.POS", [](data::StoredCall&) -> rtl::Variant {
    data::RaiseApplicationError(20001, "Falha ao renumerar os títulos.");
  });
  AbreNoDia();
  std::string antes = Escrito();
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, kConfirma);
  Fatura(kLiberado);
  ASSERT_EQ(erros.size(), 1u);
  EXPECT_NE(erros.front().find("Falha ao renumerar os títulos."), std::string::npos);
  erros.clear();
  EXPECT_EQ(Escrito(), antes);
  EXPECT_FALSE(Database1().InTransaction());
  EXPECT_EQ(Texto("SELECT NVL(TO_CHAR(DATA_FATURAMENTO), '-') FROM ZELTA_VEN.ROMANEIO"
                  " WHERE SEQUENCIAL_ROMANEIO = 14"),
            "-");
  // The list was not read again and the tick stays.
  EXPECT_EQ(janela->QtdeRomaneiosSelecionados(), 1);
}

// A refusal: what is set up before the window opens, the load ticked (0: none; -1: two), the
// message shown, and its kind.
struct Recusa {
  const char* nome;
  std::function<void(Faturar&)> prepara;
  std::int64_t romaneio;
  const char* mensagem;
  vcl::TMsgDlgType tipo = vcl::mtWarning;  // mtCustom: a plain message
  vcl::TModalResult resposta = vcl::mrOk;
};

class Recusas : public Faturar, public ::testing::WithParamInterface<Recusa> {
 public:
  using Faturar::Exec;
  using Faturar::dialogos;
};

TEST_P(Recusas, TheRunIsRefusedWithItsMessageAndNothingIsBilled) {
  const Recusa& r = GetParam();
  if (r.prepara) r.prepara(*this);
  AbreNoDia();
  std::string antes = Escrito();
  dialogos.Expect(r.tipo == vcl::mtCustom ? DialogKind::ShowMessage : DialogKind::MessageDlg,
                  r.resposta, r.mensagem);
  if (r.romaneio == -1) {
    Marca(kClienteRetira);
    Marca(kLiberado);
  } else if (r.romaneio > 0) {
    Marca(r.romaneio);
  }
  vcl::UserClick(janela->b_faturar);
  EXPECT_TRUE(erros.empty()) << erros.front();
  ASSERT_FALSE(dialogos.Shown().empty());
  const vcl::ShownDialog& mostrado = dialogos.Shown().back();
  if (r.tipo == vcl::mtCustom)
    EXPECT_EQ(mostrado.kind, DialogKind::ShowMessage);
  else
    EXPECT_EQ(mostrado.type, r.tipo);
  EXPECT_EQ(Escrito(), antes);
  EXPECT_FALSE(Database1().InTransaction());
}

void Parametro(Faturar& t, const std::string& atribuicao) {
  t.Exec("UPDATE ZELTA_VEN.PARAMETROS SET " + atribuicao + " WHERE CODIGO_EMPRESA = 1");
}
void Romaneio14(Faturar& t, const std::string& atribuicao) {
  t.Exec("UPDATE ZELTA_VEN.ROMANEIO SET " + atribuicao + " WHERE SEQUENCIAL_ROMANEIO = 14");
}

INSTANTIATE_TEST_SUITE_P(
    Faturar, Recusas,
    ::testing::Values(
        Recusa{"NenhumMarcado", nullptr, 0,
               "Não foi selecionado um romaneio para gerar as notas fiscais."},
        Recusa{"DoisMarcados", nullptr, -1,
               "É permitido selecionar apenas 1 romaneio para gerar as notas fiscais."},
        Recusa{"Pendente", nullptr, kAguardandoLacre,
               "Para faturar o Romaneio deve estar com a situação \"Apto a Faturar\"."},
        Recusa{"SemHorarioSaida", [](Faturar& t) { Parametro(t, "HORA_SAIDA_FATURAMENTO = 1"); },
               kLiberado,
               "O horário de saída deve ser preenchido manualmente no Romaneio antes de "
               "faturar\"."},
        Recusa{"SemHorarioSaidaRemessa",
               [](Faturar& t) {
                 Parametro(t, "HORA_SAIDA_FATURAMENTO = 1");
                 Romaneio14(t, "HORARIO_SAIDA = SYSDATE, EXPORTACAO = 1");
               },
               kLiberado,
               "O horário de saída \"Simples Remessa\" deve ser preenchido manualmente no "
               "Romaneio antes de faturar\"."},
        Recusa{"DiaNaoAberto",
               [](Faturar& t) { Parametro(t, "ATIVAR_CONTROLE_DT_FATURAMENTO = 1"); }, kLiberado,
               "Operação não permitida! A Data de Faturamento escolhida não foi aberta!"},
        Recusa{"DiaFechado",
               [](Faturar& t) {
                 Parametro(t, "ATIVAR_CONTROLE_DT_FATURAMENTO = 1");
                 t.Exec(
                     "INSERT INTO ZELTA_FIS.CONTROLE_DATA_FATURAMENTO"
                     " (ID_CONTROLE_DATA_FATURAMENTO, CODIGO_EMPRESA, DATA_FATURAMENTO, SITUACAO)"
                     " VALUES (1, 1, TRUNC(SYSDATE), 'F')");
               },
               kLiberado, "Operação não permitida! A Data de Faturamento escolhida está Fechada!"},
        Recusa{"ClienteBloqueadoNaSefaz",
               [](Faturar& t) {
                 t.Exec(
                     "UPDATE ZELTA_VEN.CATEGORIA_PEDIDO SET CONSULTA_SIT_CLIENTE_SEFAZ = 1"
                     " WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 2");
                 // Its clients blocked already: the check asks the registry nothing.
                 t.Exec(
                     "INSERT INTO ZELTA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO,"
                     " CODIGO_CLIENTE, DATA, TIPO) SELECT 990000 + SEQUENCIAL_PEDIDO,"
                     " CODIGO_CLIENTE, SYSDATE, 'B' FROM ZELTA_VEN.PEDIDO"
                     " WHERE SEQUENCIAL_ROMANEIO = 14");
                 t.dialogos.Modal("F_FaturamentoConsultaClienteSefaz", [](vcl::TForm& f) {
                   vcl::UserClick(static_cast<TF_Single_Form5&>(f).B_Sair);
                 });
               },
               kLiberado, "OPERAÇÃO NÃO PERMITIDA! O Romaneio (14) possui Cliente(s) Bloqueado(s). \r",
               vcl::mtError},
        Recusa{
            "ProdutoExportadoSemItem",
            [](Faturar& t) {
              t.Exec(
                  "INSERT INTO ZELTA_VEN.ITEM_PEDIDO_EXPORTACAO (ID_ITEM_PEDIDO_EXPORTACAO,"
                  " SEQUENCIAL_ITEM_PEDIDO, QUANTIDADE_EXPORTADA) SELECT 1,"
                  " I.SEQUENCIAL_ITEM_PEDIDO, 30 FROM ZELTA_VEN.ITEM_PEDIDO I, ZELTA_VEN.PEDIDO P"
                  " WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND P.SEQUENCIAL_ROMANEIO = "
                  "14");
              t.Exec(
                  "UPDATE ZELTA_VEN.ITEM_PEDIDO SET MODO_EMBARQUE = 'L' WHERE SEQUENCIAL_PEDIDO"
                  " IN (SELECT SEQUENCIAL_PEDIDO FROM ZELTA_VEN.PEDIDO WHERE"
                  " SEQUENCIAL_ROMANEIO = 14)");
            },
            kLiberado, "ATENÇÃO! Produto : "},
        Recusa{"QuantidadeExportadaDiferente",
               [](Faturar& t) {
                 t.Exec(
                     "INSERT INTO ZELTA_VEN.ITEM_PEDIDO_EXPORTACAO (ID_ITEM_PEDIDO_EXPORTACAO,"
                     " SEQUENCIAL_ITEM_PEDIDO, QUANTIDADE_EXPORTADA) SELECT 1,"
                     " I.SEQUENCIAL_ITEM_PEDIDO, 25.5 FROM ZELTA_VEN.ITEM_PEDIDO I,"
                     " ZELTA_VEN.PEDIDO P WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"
                     " AND P.SEQUENCIAL_ROMANEIO = 14");
               },
               kLiberado,
               "possui a quantidade a faturar de ( 30 ) e a quantidade exportada de ( 25,5 ) !"},
        Recusa{"FreteSemValor",
               [](Faturar& t) {
                 Parametro(t, "FECHAMENTO_FRETE_FATURAMENTO = 1");
                 Romaneio14(t, "FRETE = 'E', VALOR_FRETE = 0, CODIGO_MODALIDADE_FRETE = 0");
               },
               kLiberado, "ATENÇÃO! Valor do Frete não informado no Romaneio."},
        Recusa{"FreteNaoCalculado",
               [](Faturar& t) { Parametro(t, "FECHAMENTO_FRETE_FATURAMENTO = 1"); }, kLiberado,
               "ATENÇÃO! É necessário calcular o frete na tela de fechamento, antes de realizar o "
               "faturamento do Romaneio: 14"},
        Recusa{"SemDistribuicao",
               [](Faturar& t) {
                 Parametro(t, "DISTRIBUICAO_ZAVARUDI = 'A'");
                 Romaneio14(t, "DISTRIBUIR = 'C'");
               },
               kLiberado, "É necessário fazer a distribuição! ", vcl::mtCustom},
        Recusa{"PesagemObrigatoria",
               [](Faturar& t) {
                 t.Exec(
                     "UPDATE ZELTA_VEN.CATEGORIA_PEDIDO SET OBRIGA_CONFERENCIA_PESAGEM = 1"
                     " WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 2");
               },
               kLiberado,
               "Atenção! Para este romaneio é obrigatório a pesagem do caminhão. Por favor, "
               "informe a pesagem para continuar com o faturamento!",
               vcl::mtError},
        Recusa{"PesagemSemPesoBruto",
               [](Faturar& t) {
                 t.Exec(
                     "INSERT INTO ZELTA_PEC.PESAGEM (ID_PESAGEM, CODIGO_EMPRESA, PLACA, TARA,"
                     " DATA_CRIACAO) VALUES (31, 1, 'IUB2D48', 5000, TO_DATE('03/02/2026',"
                     " 'DD/MM/YYYY'))");
                 Romaneio14(t, "ID_PESAGEM = 31");
               },
               kLiberado,
               "ATENÇÃO! A Pesagem número 31 do dia 03/02/2026 não possui \"Peso Bruto\" "
               "informado!"},
        Recusa{"TodosPedidosPendentes",
               [](Faturar& t) {
                 t.Exec(
                     "UPDATE ZELTA_VEN.PEDIDO SET SITUACAO = 'E' WHERE SEQUENCIAL_ROMANEIO = 14");
               },
               kLiberado,
               "Todos os pedidos deste romaneio estão com a situação Pendente. \r\nPara faturar é "
               "necessário que haja pelo menos um pedido Aprovado."},
        Recusa{"NaoConfirmado", nullptr, kLiberado, kConfirma, vcl::mtInformation, vcl::mrNo}),
    [](const ::testing::TestParamInfo<Recusa>& info) { return std::string(info.param.nome); });

// The weight difference of a load on a weighing: stored whatever follows, and released through
// the weight check when it is out of tolerance.
struct CasoPeso {
  const char* nome;
  double diferenca;      // net weighed minus shipped
  const char* prepara;   // SQL run before the window opens, or nullptr
  int verificacao;       // -1 no weight check in this version, else how the clerk closes it
  double gravada;        // DIFERENCA_PESO stored on the load
  int verifica;          // 0 not needed, 1 the weight check opened, 2 told it is missing
  bool pedeConfirmacao;  // the run reached "Confirma a geração do Faturamento ?"
};

class Peso : public Faturar, public ::testing::WithParamInterface<CasoPeso> {};

TEST_P(Peso, TheDifferenceIsStoredAndReleasedOnlyThroughTheWeightCheck) {
  const CasoPeso& c = GetParam();
  Pesagem(kLiberado, c.diferenca);
  if (c.prepara) Exec(c.prepara);
  int verificacoes = 0;
  if (c.verificacao >= 0)
    RegistraVerificaPeso([&verificacoes] {
      ++verificacoes;
      auto* f = vcl::Create<vcl::TForm>(nullptr);
      f->SetName("F_VerificaPeso");
      return f;
    });
  AbreNoDia();
  std::string antes = Escrito();
  if (c.verifica == 1)
    dialogos.Modal("F_VerificaPeso", [&c](vcl::TForm& f) {
      EXPECT_EQ(F_VerificaPeso, &f);
      f.SetModalResult(c.verificacao);
    });
  if (c.verifica == 2) dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Verificação de Pesos");
  if (c.pedeConfirmacao) dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo, kConfirma);
  Fatura(kLiberado);
  EXPECT_TRUE(erros.empty()) << erros.front();
  EXPECT_EQ(verificacoes, c.verifica == 1 ? 1 : 0);
  EXPECT_EQ(Scalar("SELECT DIFERENCA_PESO FROM ZELTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 14")
                .AsFloat(),
            c.gravada);
  EXPECT_EQ(F_VerificaPeso, nullptr);
  // Stored for good: the run's own transaction never started.
  EXPECT_FALSE(Database1().InTransaction());
  EXPECT_EQ(Escrito(), antes);
}

INSTANTIATE_TEST_SUITE_P(
    Faturar, Peso,
    ::testing::Values(CasoPeso{"NoLimiteSuperior", 150, nullptr, -1, 0, 0, true},
                      CasoPeso{"NoLimiteInferior", -150, nullptr, -1, 0, 0, true},
                      CasoPeso{"AcimaSemVerificacao", 151, nullptr, -1, 151, 2, false},
                      CasoPeso{"AbaixoSemVerificacao", -150.5, nullptr, -1, -150.5, 2, false},
                      CasoPeso{"VerificacaoCancelada", 151, nullptr, vcl::mrCancel, 151, 1, false},
                      CasoPeso{"VerificacaoLiberada", 151, nullptr, vcl::mrOk, 151, 1, true},
                      CasoPeso{"JaLiberado", 151,
                               "UPDATE ZELTA_VEN.ROMANEIO SET DIFERENCA_PESO = 151,"
                               " USUARIO_LIBERACAO_PESO = 'RSOUZA', DATA_LIBERACAO_PESO = SYSDATE"
                               " WHERE SEQUENCIAL_ROMANEIO = 14",
                               vcl::mrCancel, 151, 0, true},
                      CasoPeso{"PesagemDesabilitada", 151,
                               "UPDATE ZELTA_VEN.PARAMETROS SET DESABILITAR_PESAGEM_BALANCAO = 1"
                               " WHERE CODIGO_EMPRESA = 1",
                               -1, 151, 2, false}),
    [](const ::testing::TestParamInfo<CasoPeso>& info) { return std::string(info.param.nome); });

TEST_F(Faturar, ALoadWhoseWeightCheckReleasedTheDifferenceIsBilled) {
  Pesagem(kLiberado, 151);
  RegistraVerificaPeso([] {
    auto* f = vcl::Create<vcl::TForm>(nullptr);
    f->SetName("F_VerificaPeso");
    return f;
  });
  AbreNoDia();
  dialogos.Modal("F_VerificaPeso", [](vcl::TForm& f) { f.SetModalResult(vcl::mrOk); });
  Confirma();
  Fatura(kLiberado);
  ASSERT_TRUE(erros.empty()) << erros.front();
  EXPECT_EQ(NotasDoRomaneio(kLiberado), 1);
}

TEST_F(Faturar, RetainedIcmsStLackingIsAskedAndAcceptingItLeavesAnAuditRow) {
  // Product 2001 of load 14 sold to Rio Grande do Sul under CST 060 with the ICMS-ST retained
  // earlier, and no inbound invoice with that tax retained.
  Exec("UPDATE ZELTA_MAT.ESTADO SET CODIGO_REGIAO_UF = 4 WHERE UF = 'RS'");
  Exec("UPDATE ZELTA_FIN.CLIENTE SET UF = 'RS'");
  Exec("INSERT INTO ZELTA_VEN.GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS, DESCRICAO) VALUES (1, 'ST')");
  Exec("UPDATE ZELTA_VEN.PRODUTO SET SEQUENCIAL_GRUPO_ICMS = 1 WHERE CODIGO_PRODUTO = '2001'");
  Exec(
      "INSERT INTO ZELTA_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_ITEM_GRUPO_ICMS, SEQUENCIAL_GRUPO_ICMS,"
      " SEQUENCIAL_CATEGORIA_PEDIDO, DESTINO, CODIGO_SITUACAO_TRIBUTARIA,"
      " CALCULA_ICMSST_RETIDO_ANT) VALUES (1, 1, 2, 4, '060', 1)");
  AbreNoDia();
  std::string antes = Escrito();
  const std::string pergunta =
      "O Romaneio selecionado possui ítens configurados para calcular o ICMS-ST Retido "
      "Anteriormente, porém não foi encontrado quantidade suficiente destes produtos nas Notas "
      "de Entrada! Deseja continuar?";
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo, pergunta);
  Fatura(kLiberado);
  EXPECT_EQ(Escrito(), antes);
  EXPECT_EQ(janela->QtdeRomaneiosSelecionados(), 1);
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, pergunta);
  Confirma();
  vcl::UserClick(janela->b_faturar);
  ASSERT_TRUE(erros.empty()) << erros.front();
  EXPECT_EQ(NotasDoRomaneio(kLiberado), 1);
  EXPECT_EQ(Texto("SELECT USUARIO || ' ' || FORM || ' ' || ACTION || ' ' || OBSERVACAO"
                  "  FROM ZELTA.LOG_ZELTA"),
            "MSILVA F_Faturamento Insert SEQUENCIAL_ROMANEIO 14 - ICMS-ST Retido Anteriormente"
            " não foi gerado para alguns itens porque não foi encontrado quantidade suficiente de"
            " alguns produtos nas Notas de Entrada.");
  // With enough inbound quantity of the material (the product's own code) nothing is asked.
  Exec(
      "INSERT INTO ZELTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME) SELECT P.CODIGO_MATERIAL,"
      " P.DESCRICAO FROM ZELTA_VEN.PRODUTO P WHERE P.CODIGO_PRODUTO = '2001' AND NOT EXISTS"
      " (SELECT 1 FROM ZELTA_MAT.MATERIAL M WHERE M.CODIGO_MATERIAL = P.CODIGO_MATERIAL)");
  Exec(
      "INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA) VALUES (1, 1)");
  Exec(
      "INSERT INTO ZELTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
      " CODIGO_MATERIAL, QUANTIDADE, VALOR_ICMS_ST_RETIDO, BASE_CALCULO_ICMS_ST_RETIDO)"
      " SELECT 1, 1, CODIGO_MATERIAL, 35, 10, 100 FROM ZELTA_VEN.PRODUTO"
      "  WHERE CODIGO_PRODUTO = '2001'");
  EXPECT_TRUE(janela->VerificaICMSRetido(kLiberado));
  Exec("UPDATE ZELTA_MAT.ITEM_ENTRADA SET QUANTIDADE = 29");
  EXPECT_FALSE(janela->VerificaICMSRetido(kLiberado));
}

TEST_F(Faturar, OrderFilesThatDoNotBindAreReportedAndUnsentFileRowsAreCleared) {
  // A child load already billed for a client with an order-file command this module lacks.
  std::int64_t filho = Romaneio(NovoRomaneio{.dias = 0, .mestre = kLiberado, .transbordo = 1});
  std::int64_t faturado = Pedido(filho, "F");
  Exec(
      "INSERT INTO ZELTA_VEN.ARQUIVO_FATURAMENTO (ID_ARQUIVO_FATURAMENTO, DESCRICAO, COMANDO)"
      " VALUES (1, 'EDI do cliente', ' ex_arquivo_pedido_cliente ')");
  Exec("UPDATE ZELTA_FIN.CLIENTE SET ID_ARQUIVO_FATURAMENTO = 1 WHERE CODIGO_CLIENTE = :C",
       {{"C", Cliente()}});
  for (int situacao : {0, 1})
    Exec(
        "INSERT INTO ZELTA_VEN.ENVIO_ARQUIVO_FATURAMENTO (ID_ENVIO_ARQUIVO_FATURAMENTO,"
        " SEQUENCIAL_PEDIDO, SITUACAO_ENVIO) VALUES (:ID, :P, :S)",
        {{"ID", situacao + 1}, {"P", faturado}, {"S", situacao}});
  AbreNoDia();
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                  "Não foi possível gerar os arquivos de Exportação de Pedido!");
  Confirma();
  Fatura(kLiberado);
  ASSERT_TRUE(erros.empty()) << erros.front();
  EXPECT_EQ(NotasDoRomaneio(kLiberado), 1);
  EXPECT_EQ(Texto("SELECT LISTAGG(SITUACAO_ENVIO, ',') WITHIN GROUP (ORDER BY SITUACAO_ENVIO)"
                  "  FROM ZELTA_VEN.ENVIO_ARQUIVO_FATURAMENTO"),
            "1");
}

// Answering Yes to "Deseja distribuir?" opens the invoice builder inside the run: the lines the
// clerk saves there, and the invoice edits saved in the billed-invoice list its "&Detalhes"
// opens, are the run's, kept by its commit and removed by its rollback.
TEST_F(Faturar, ALoadToDistributeOpensTheInvoiceBuilderWithinTheRun) {
  Exec("UPDATE ZELTA_VEN.ROMANEIO SET DISTRIBUIR = 'C' WHERE SEQUENCIAL_ROMANEIO = 14");
  // Five boxes more were shipped than the database bills: what is left to invoice by hand.
  Exec(
      "UPDATE ZELTA_VEN.ITEM_PEDIDO SET QUANTIDADE_EXPEDIDO = NVL(QUANTIDADE_FATURAR, 0) + 5"
      " WHERE SEQUENCIAL_PEDIDO IN (SELECT SEQUENCIAL_PEDIDO FROM ZELTA_VEN.PEDIDO"
      " WHERE SEQUENCIAL_ROMANEIO = 14)");
  Exec(
      "UPDATE ZELTA_VEN.TRANSPORTADORA SET GERA_MDFE_AUTOMATICO = 1 WHERE CGC ="
      " (SELECT CNPJ FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1)");
  // The load's products have an ICMS group for the order's category and client's region.
  Exec("UPDATE ZELTA_VEN.PRODUTO SET SEQUENCIAL_GRUPO_ICMS = 78");
  Exec("UPDATE ZELTA_FIN.CLIENTE SET UF = 'RS'");
  Exec("DELETE FROM ZELTA_MAT.ESTADO WHERE UF = 'RS'");
  Exec("INSERT INTO ZELTA_MAT.ESTADO (UF, NOME, CODIGO_REGIAO_UF) VALUES ('RS', 'RS', 1)");
  Exec(
      "INSERT INTO ZELTA_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_ITEM_GRUPO_ICMS, SEQUENCIAL_GRUPO_ICMS,"
      " SEQUENCIAL_CATEGORIA_PEDIDO, DESTINO, CODIGO_SITUACAO_TRIBUTARIA,"
      " CODIGO_NATUREZA_OPERACAO) SELECT 7800 + SEQUENCIAL_CATEGORIA_PEDIDO, 78,"
      " SEQUENCIAL_CATEGORIA_PEDIDO, 1, '000', 5101 FROM ZELTA_VEN.CATEGORIA_PEDIDO");
  std::string produto = Texto(
      "SELECT MIN(PR.CODIGO_PRODUTO) FROM ZELTA_VEN.ITEM_PEDIDO I JOIN ZELTA_VEN.PEDIDO P"
      " ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO JOIN ZELTA_VEN.PRODUTO PR"
      " ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO WHERE P.SEQUENCIAL_ROMANEIO = 14");
  auto itensDaJanela = [this] {
    return Texto(
        "SELECT COUNT(*) FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO S JOIN ZELTA_MAT.NOTA_SAIDA N"
        " ON N.SEQUENCIAL_NOTA_SAIDA = S.SEQUENCIAL_NOTA_SAIDA"
        " WHERE N.SEQUENCIAL_ROMANEIO = 14 AND S.CODIGO_NATUREZA_OPERACAO = 5101");
  };
  auto volumesEditados = [this] {
    return Texto(
        "SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 14"
        " AND QUANTIDADE_VOLUMES = 7");
  };
  auto impostosDaNotaEditada = [this] {
    return Texto(
        "SELECT COUNT(*) FROM ZELTA_FIS.TRIBUTACAO_SAIDA T JOIN ZELTA_MAT.NOTA_SAIDA N"
        " ON N.SEQUENCIAL_NOTA_SAIDA = T.SEQUENCIAL_NOTA_SAIDA"
        " WHERE N.SEQUENCIAL_ROMANEIO = 14 AND N.QUANTIDADE_VOLUMES = 7");
  };
  // The clerk generates one invoice with one line, alters an invoice of the load in the
  // billed-invoice list and leaves.
  auto distribui = [&] {
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, kConfirma);
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, "Deseja distribuir?");
    dialogos.Modal("F_Gera_Nota_Saida", [](vcl::TForm& f) {
      auto& g = dynamic_cast<TF_Gera_Nota_Saida&>(f);
      vcl::UserClick(g.b_executa);
      ASSERT_TRUE(g.b_Detalhe->Enabled());
      vcl::UserClick(g.b_Detalhe);
      vcl::UserClick(g.B_Sair);
    });
    // The run's own invoice went to the same client today.
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes,
                    "Já existe Nota para o cliente nesta data! Deseja continuar?");
    dialogos.Modal("F_Gera_Nota_Saida_Produto", [produto](vcl::TForm& f) {
      auto& d = dynamic_cast<TF_Gera_Nota_Saida_Produto&>(f);
      d.DBEdit1->UserType(produto);
      d.DBEdit2->UserType("1");
      vcl::UserClick(d.DBEdit3);
      vcl::UserClick(d.B_Grava);
    });
    dialogos.Modal("F_Nota_Faturada", [](vcl::TForm& f) {
      auto& l = dynamic_cast<TF_Nota_Faturada_Lista&>(f);
      EXPECT_EQ(l.Q_Nota_Fiscal->RecordCount(), 2);
      // Inside the run's transaction nothing is printed: the run may still roll back.
      for (vcl::TSpeedButton* b : {l.b_imprime_nota, l.b_imprime_duplicata, l.b_imprime_boleto}) {
        EXPECT_FALSE(b->Enabled()) << b->Name();
        EXPECT_EQ(b->Hint(), "Imprima depois de concluir o faturamento");
      }
      vcl::UserClick(l.b_modifica);
      l.SetModalResult(vcl::mrOk);
    });
    dialogos.Modal("F_Faturamento_Nota_Saida", [](vcl::TForm& f) {
      auto& j = dynamic_cast<TF_Faturamento_Nota_Saida&>(f);
      j.E_Volumes->UserType("7");
      // The taxes recomputed by the database are a step of the run too.
      j.PageControl1->UserSelectTab(j.TS_Valores);
      vcl::UserClick(j.b_gerar);
      EXPECT_GT(j.DBGrid_Tributacao->RowCount(), 0);
      vcl::UserClick(j.B_Grava);
      j.SetModalResult(vcl::mrOk);
    });
    dialogos.Expect(DialogKind::MessageBox, vcl::mrYes, "Deseja Sair?");
  };
  AbreNoDia();
  std::string antes = Escrito(false);
  // A failure after the window (the MDF-e) leaves nothing of the run or of the window (the
  // list's audit lines of the alteration stay).
  db().StoredCode().Register("ZELTA_FIS.PKG_MDFE.FATURAR_MDFE_ROMANEIO",
                             [](data::StoredCall&) -> rtl::Variant {
                               data::RaiseApplicationError(20001, "MDF-e recusado.");
                             });
  distribui();
  Marca(kLiberado);
  vcl::UserClick(janela->b_faturar);
  ASSERT_EQ(erros.size(), 1u);
  EXPECT_NE(erros.front().find("MDF-e recusado."), std::string::npos);
  EXPECT_TRUE(janela->distribuido);
  EXPECT_EQ(Escrito(false), antes);
  EXPECT_EQ(itensDaJanela(), "0");
  EXPECT_EQ(volumesEditados(), "0");
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_FIS.TRIBUTACAO_SAIDA T JOIN ZELTA_MAT.NOTA_SAIDA N"
                  " ON N.SEQUENCIAL_NOTA_SAIDA = T.SEQUENCIAL_NOTA_SAIDA"
                  " WHERE N.SEQUENCIAL_ROMANEIO = 14"),
            "0");
  EXPECT_EQ(dialogos.Pending(), 0);
  EXPECT_FALSE(Database1().InTransaction());
  erros.clear();
  // Without the failure the run's invoice and the one built by hand are both there.
  hostdb::RegisterStandIns(db());
  distribui();
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, kConcluido);
  vcl::UserClick(janela->b_faturar);
  ASSERT_TRUE(erros.empty()) << erros.front();
  EXPECT_EQ(NotasDoRomaneio(kLiberado), 2);
  EXPECT_EQ(itensDaJanela(), "1");
  EXPECT_EQ(volumesEditados(), "1");
  EXPECT_EQ(impostosDaNotaEditada(), "1");
  EXPECT_FALSE(Database1().InTransaction());
}

// A step refused in the billed-invoice list reached from the builder undoes only itself: the
// run goes on and commits its invoice.
TEST_F(Faturar, ADeleteRefusedInTheListWithinTheRunLeavesTheRunsWork) {
  Exec("UPDATE ZELTA_VEN.ROMANEIO SET DISTRIBUIR = 'C' WHERE SEQUENCIAL_ROMANEIO = 14");
  AbreNoDia();
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, kConfirma);
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, "Deseja distribuir?");
  dialogos.Modal("F_Gera_Nota_Saida", [](vcl::TForm& f) {
    auto& g = dynamic_cast<TF_Gera_Nota_Saida&>(f);
    vcl::UserClick(g.b_Detalhe);
    vcl::UserClick(g.B_Sair);
  });
  dialogos.Modal("F_Nota_Faturada", [](vcl::TForm& f) {
    auto& l = dynamic_cast<TF_Nota_Faturada_Lista&>(f);
    ASSERT_EQ(l.Q_Nota_Fiscal->RecordCount(), 1);
    ASSERT_TRUE(l.b_excluir->Enabled());
    l.Upd_Nota_Fiscal->SetDeleteSQL(rtl::TStringList{
        "DELETE FROM ZELTA_MAT.TABELA_QUE_NAO_EXISTE WHERE X = :OLD_SEQUENCIAL_NOTA_SAIDA"});
    vcl::UserClick(l.b_excluir);
    l.SetModalResult(vcl::mrOk);
  });
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, "Deseja excluir registro?");
  dialogos.Expect(DialogKind::MessageBox, vcl::mrYes, "Deseja Sair?");
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, kConcluido);
  Marca(kLiberado);
  vcl::UserClick(janela->b_faturar);
  ASSERT_EQ(erros.size(), 1u);
  EXPECT_NE(erros.front().find("ORA-00942"), std::string::npos) << erros.front();
  erros.clear();
  EXPECT_EQ(dialogos.Pending(), 0);
  EXPECT_EQ(NotasDoRomaneio(kLiberado), 1);
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT"
                  " JOIN ZELTA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA ="
                  " RT.SEQUENCIAL_NOTA_SAIDA WHERE N.SEQUENCIAL_ROMANEIO = 14"),
            "2");  // two instalments
  EXPECT_FALSE(Database1().InTransaction());
}

// A company that distributes by quantity: the database makes one invoice per distribution of
// the load's orders, to its client with its lines, within the run; the order's own client is
// invoiced what is left of the 30 boxes.
TEST_F(Faturar, DistributionByQuantityMakesOneInvoicePerDistribution) {
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET DISTRIBUICAO_ZAVARUDI = 'A' WHERE CODIGO_EMPRESA = 1");
  Exec("UPDATE ZELTA_VEN.ROMANEIO SET DISTRIBUIR = 'C' WHERE SEQUENCIAL_ROMANEIO = 14");
  std::int64_t produto = ProdutoDoLiberado(), cliente = Cliente();
  for (auto [id, quantidade] : {std::pair{1, 4.0}, {2, 6.0}}) {
    Exec(
        "INSERT INTO ZELTA_VEN.DISTRIBUICAO_ZAVARUDI (ID_DISTRIBUICAO_ZAVARUDI,"
        " SEQUENCIAL_PEDIDO, CODIGO_CLIENTE) SELECT :ID, MIN(SEQUENCIAL_PEDIDO), :C"
        " FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = 14",
        {{"ID", id}, {"C", cliente}});
    Exec(
        "INSERT INTO ZELTA_VEN.DISTRIBUICAO_ZAVARUDI_ITEM (ID_DISTRIBUICAO_ZAVARUDI_ITEM,"
        " ID_DISTRIBUICAO_ZAVARUDI, SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO)"
        " VALUES (:ID, :ID, :P, :Q, 2.5)",
        {{"ID", id}, {"P", produto}, {"Q", quantidade}});
  }
  AbreNoDia();
  Confirma();
  Fatura(kLiberado);
  ASSERT_TRUE(erros.empty()) << erros.front();
  EXPECT_TRUE(janela->distribuido);
  EXPECT_EQ(Texto("SELECT LISTAGG(N.ORIGEM || ' ' || N.VALOR_TOTAL, ', ') WITHIN GROUP (ORDER BY"
                  " N.SEQUENCIAL_NOTA_SAIDA) FROM ZELTA_MAT.NOTA_SAIDA N"
                  " WHERE N.SEQUENCIAL_ROMANEIO = 14"),
            "A 3576, Z 10, Z 15");
}

// After the database distributed the load, the titles follow the load's first invoice: every
// receivable of its order (linked to an invoice or not) and the payables linked to it, which
// keep their letters and their installment or, without one, take their position.
TEST_F(Faturar, ADistributedLoadsTitlesTakeItsFirstInvoicesNumber) {
  Exec(
      "UPDATE ZELTA_VEN.PARAMETROS SET IDENTIFICACAO_AMBIENTE_NFE = 1,"
      " DISTRIBUICAO_ZAVARUDI = 'A' WHERE CODIGO_EMPRESA = 1");
  Exec("UPDATE ZELTA_VEN.ROMANEIO SET DISTRIBUIR = 'C' WHERE SEQUENCIAL_ROMANEIO = 14");
  std::int64_t pedido =
      Scalar("SELECT MIN(SEQUENCIAL_PEDIDO) FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = 14")
          .AsInteger();
  Exec(
      "INSERT INTO ZELTA_VEN.DISTRIBUICAO_ZAVARUDI (ID_DISTRIBUICAO_ZAVARUDI,"
      " SEQUENCIAL_PEDIDO, CODIGO_CLIENTE) VALUES (1, :P, :C)",
      {{"P", pedido}, {"C", Cliente()}});
  Exec(
      "INSERT INTO ZELTA_VEN.DISTRIBUICAO_ZAVARUDI_ITEM (ID_DISTRIBUICAO_ZAVARUDI_ITEM,"
      " ID_DISTRIBUICAO_ZAVARUDI, SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO)"
      " VALUES (1, 1, :PR, 4, 2.5)",
      {{"PR", ProdutoDoLiberado()}});
  // A receivable of the order on no invoice, and one paid all in advance ICMS-ST.
  for (auto [chave, numero, valor, st] :
       {std::tuple{990001, "PED-2", 10.0, 0.0}, {990002, "PED-3", 7.0, 7.0}}) {
    Exec(
        "INSERT INTO ZELTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA,"
        " NUMERO_TITULO, VALOR, VALOR_ICMSST_ANTECIPADO) VALUES (:T, 1, :N, :V, :S)",
        {{"T", chave}, {"N", numero}, {"V", valor}, {"S", st}});
    Exec(
        "INSERT INTO ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER (ID_RELACIONAMENTO_TITULO_RECEB,"
        " SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO) VALUES (:T, :T, :P)",
        {{"T", chave}, {"P", pedido}});
  }
  // The database's distribution also links payables to the load's invoices: three to the
  // first, one to the last.
  const char* gera = "ZELTA_VEN.PKG_NOTA_SAIDA.GERA_NOTA_ZAVARUDI";
  ASSERT_NE(db().StoredCode().Find(gera), nullptr);
  db().StoredCode().Register(
      gera, [this, distribui = *db().StoredCode().Find(gera)](data::StoredCall& c) {
        rtl::Variant r = distribui(c);
        for (auto [chave, numero, qual] : {std::tuple{1, "AG12-3", "MIN"},
                                           {2, "COM 77", "MIN"},
                                           {3, "99", "MIN"},
                                           {4, "OUT-1", "MAX"}}) {
          Exec(
              "INSERT INTO ZELTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA,"
              " NUMERO_TITULO) VALUES (:T, 1, :N)",
              {{"T", chave}, {"N", numero}});
          Exec(std::string("INSERT INTO ZELTA_FIN.RELACIONAMENTO_TITULO_PAGAR"
                           " (ID_RELACIONAMENTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR,"
                           " SEQUENCIAL_NOTA_SAIDA) SELECT :T, :T, ") +
                   qual +
                   "(SEQUENCIAL_NOTA_SAIDA) FROM ZELTA_MAT.NOTA_SAIDA"
                   " WHERE SEQUENCIAL_ROMANEIO = 14",
               {{"T", chave}});
        }
        return r;
      });
  AbreNoDia();
  Confirma();
  Fatura(kLiberado);
  ASSERT_TRUE(erros.empty()) << erros.front();
  std::string primeira = Texto(
      "SELECT TO_CHAR(NOTA_SAIDA) FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA ="
      " (SELECT MIN(SEQUENCIAL_NOTA_SAIDA) FROM ZELTA_MAT.NOTA_SAIDA"
      " WHERE SEQUENCIAL_ROMANEIO = 14)");
  auto numero = [this](const char* tabela, const char* chave, int t) {
    return Texto(
        std::string("SELECT NUMERO_TITULO FROM ZELTA_FIN.") + tabela + " WHERE " + chave + " = :T",
        {{"T", t}});
  };
  EXPECT_EQ(numero("TITULO_RECEBER", "SEQUENCIAL_TITULO_RECEBER", 990001), primeira + "-2");
  EXPECT_EQ(numero("TITULO_RECEBER", "SEQUENCIAL_TITULO_RECEBER", 990002),
            "ICMS Antecipado / " + primeira + "-3");
  EXPECT_EQ(numero("TITULO_PAGAR", "SEQUENCIAL_TITULO_PAGAR", 1), "AG" + primeira + "-3");
  EXPECT_EQ(numero("TITULO_PAGAR", "SEQUENCIAL_TITULO_PAGAR", 2), "COM" + primeira + "-2");
  EXPECT_EQ(numero("TITULO_PAGAR", "SEQUENCIAL_TITULO_PAGAR", 3), primeira + "-3");
  EXPECT_EQ(numero("TITULO_PAGAR", "SEQUENCIAL_TITULO_PAGAR", 4), "OUT-1");
}

TEST_F(Faturar, WithAutomaticSearchTheTimerIsOffDuringTheRunAndOnAfterIt) {
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET PESQUISA_AUTOMATICA_ROMANEIO = 1 WHERE CODIGO_EMPRESA = 1");
  AbreNoDia();
  EXPECT_TRUE(janela->Timer1->Enabled());
  // A run that fails leaves the timer off and the list as it was.
  db().StoredCode().Register("ZELTA_VEN.PKG_NOTA_SAIDA.FATURAMENTO",
                             [](data::StoredCall&) -> rtl::Variant {
                               data::RaiseApplicationError(20001, "Sem numeração de notas.");
                             });
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, kConfirma);
  Fatura(kLiberado);
  ASSERT_EQ(erros.size(), 1u);
  EXPECT_NE(erros.front().find("Sem numeração de notas."), std::string::npos) << erros.front();
  erros.clear();
  EXPECT_FALSE(janela->Timer1->Enabled());
  EXPECT_EQ(NotasDoRomaneio(kLiberado), 0);
  // One the clerk declines ends the run; the click still switches the timer back on.
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo, kConfirma);
  vcl::UserClick(janela->b_faturar);
  EXPECT_TRUE(janela->Timer1->Enabled());
}

TEST_F(Faturar, AHubThatRefusesTheNoticeUndoesTheRunAndOneThatAcceptsItLetsItCommit) {
  testsupport::FakeHttpServer hub;
  ReclassificacaoNoHub(hub.BaseUrl() + "/");
  AbreNoDia();
  EXPECT_TRUE(janela->PossuiReclassificacao(kLiberado));
  std::string antes = Escrito();
  hub.SetHandler([](const testsupport::TRecordedRequest&) {
    return testsupport::TScriptedReply{
        500, {{"Content-Type", "application/json"}}, "{\"status\":\"ERRO\"}"};
  });
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, kConfirma);
  Fatura(kLiberado);
  ASSERT_EQ(erros.size(), 1u);
  EXPECT_EQ(erros.front().rfind("Erro ao comunicar com o WebHooks \r", 0), 0u) << erros.front();
  EXPECT_EQ(Escrito(), antes);
  EXPECT_EQ(hub.Requests().size(), 1u);
  erros.clear();
  hub.SetHandler([](const testsupport::TRecordedRequest&) {
    return testsupport::TScriptedReply{200,
                                       {{"Content-Type", "application/json"}},
                                       "{\"status\":\"OK\",\"message\":\"recebido\"}"};
  });
  Confirma();
  vcl::UserClick(janela->b_faturar);
  ASSERT_TRUE(erros.empty()) << erros.front();
  EXPECT_EQ(NotasDoRomaneio(kLiberado), 1);
  ASSERT_EQ(hub.Requests().size(), 2u);
  EXPECT_NE(hub.Requests().back().Body.find("14"), std::string::npos) << hub.Requests().back().Body;
}

TEST_F(Faturar, OrdersWhoseSlipsGoThroughTheSlipServiceAreBilledWithoutSlipsFromTheRun) {
  // Typeable lines on the invoice, but the order's collection kind uses, for company 1, an
  // account registered with the slip service ('PM'): the run makes no slips of its own.
  Exec(
      "UPDATE ZELTA_VEN.PARAMETROS SET INCLUIR_LINHA_DIGITAVEL_DANFE = 1 WHERE CODIGO_EMPRESA = 1");
  Exec("UPDATE ZELTA_VEN.PEDIDO SET ID_ESPECIE_COBRANCA = 1 WHERE SEQUENCIAL_ROMANEIO = 14");
  Exec(
      "INSERT INTO ZELTA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO, NUMERO_CONTA,"
      " DIGITO, TIPO_REMESSA) VALUES (70, 1, '12345', '6', 'PM')");
  // The demo collects company 1's kind 1 at an account of its own; here at this one.
  Exec(
      "DELETE FROM ZELTA_FIN.ESPECIE_COBRANCA_EMPRESA WHERE ID_ESPECIE_COBRANCA = 1"
      " AND CODIGO_EMPRESA = 1");
  Exec(
      "INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA_EMPRESA (ID_ESPECIE_COBRANCA, CODIGO_EMPRESA,"
      " SEQUENCIAL_CONTA_CORRENTE) VALUES (1, 1, 70)");
  AbreNoDia();
  Confirma();
  Fatura(kLiberado);
  ASSERT_TRUE(erros.empty()) << erros.front();
  EXPECT_EQ(NotasDoRomaneio(kLiberado), 1);
  EXPECT_EQ(janela->LblMensagem->Caption(), kConcluido);
  EXPECT_FALSE(janela->LblMensagem->Visible());
}

// Load 14 billed with typeable lines: its order's kind 1 ('CO') is collected at account 71, an
// ordinary account; `homologada` says whether its slips are homologated. The slip window's
// generation is replaced by one that records what the run gave it and draws one typeable line
// per title of the invoices under key 9.
class BoletosFaturamento : public Faturar {
 protected:
  struct Chamada {
    std::vector<long long> chave7, chave9;
    int faturamento = 0;
    double empresa = 0;
    bool edocAberto = false;
    bool somenteLinhaDigitavel = false;
  };
  void Prepara(bool homologada) {
    Exec(
        "UPDATE ZELTA_VEN.PARAMETROS SET INCLUIR_LINHA_DIGITAVEL_DANFE = 1"
        " WHERE CODIGO_EMPRESA = 1");
    Exec("UPDATE ZELTA_VEN.PEDIDO SET ID_ESPECIE_COBRANCA = 1 WHERE SEQUENCIAL_ROMANEIO = 14");
    Exec(
        "INSERT INTO ZELTA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO,"
        " NUMERO_CONTA, DIGITO, TIPO_REMESSA) VALUES (71, 1, '54321', '0', 'CR')");
    // The demo collects company 1's kind 1 at an account of its own; here at this one.
    Exec(
        "DELETE FROM ZELTA_FIN.ESPECIE_COBRANCA_EMPRESA WHERE ID_ESPECIE_COBRANCA = 1"
        " AND CODIGO_EMPRESA = 1");
    Exec(
        "INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA_EMPRESA (ID_ESPECIE_COBRANCA, CODIGO_EMPRESA,"
        " SEQUENCIAL_CONTA_CORRENTE) VALUES (1, 1, 71)");
    if (homologada)
      Exec(
          "INSERT INTO ZELTA_FIN.HOMOLOGACAO_BOLETO (ID_HOMOLOGACAO_BOLETO, ID_ESPECIE_COBRANCA,"
          " SEQUENCIAL_CONTA_CORRENTE) VALUES (1, 1, 71)");
    DefineGeraBoletosRomaneio([this](TF_eDocImpressaoBoleto& j, bool somenteLinha) {
      Chamada c;
      c.chave7 = Chave(7);
      c.chave9 = Chave(9);
      c.faturamento = j.Faturamento;
      c.empresa = j.Empresa;
      c.edocAberto = F_eDoc != nullptr;
      c.somenteLinhaDigitavel = somenteLinha;
      chamadas.push_back(c);
      if (falha) throw rtl::Exception("Falha na geração do boleto");
      Exec(
          "UPDATE ZELTA_FIN.TITULO_RECEBER SET LINHA_DIGITAVEL_BOLETO ="
          " '00190.00009 0' || TO_CHAR(SEQUENCIAL_TITULO_RECEBER)"
          " WHERE SEQUENCIAL_TITULO_RECEBER IN (SELECT RT.SEQUENCIAL_TITULO_RECEBER"
          " FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT WHERE RT.SEQUENCIAL_NOTA_SAIDA IN"
          " (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 9))");
      return true;
    });
  }
  ~BoletosFaturamento() override { DefineGeraBoletosRomaneio({}); }
  std::vector<long long> Chave(int chave) {
    std::vector<long long> r;
    data::TQuery q(&db());
    q.SetSQLText("SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = :C ORDER BY NUMERO");
    q.ParamByName("C")->SetAsInteger(chave);
    q.Open();
    for (; !q.Eof(); q.Next()) r.push_back(q.Fields()[0]->AsInteger());
    return r;
  }
  std::vector<Chamada> chamadas;
  bool falha = false;
};

TEST_F(BoletosFaturamento, TheRunHandsTheLoadsInvoicesToTheSlipWindowAndStoresTheirTypeableLines) {
  Prepara(true);
  AbreNoDia();
  Confirma();
  Fatura(kLiberado);
  ASSERT_TRUE(erros.empty()) << erros.front();
  ASSERT_EQ(chamadas.size(), 1u);
  const Chamada& c = chamadas.front();
  const long long nota =
      Scalar(
          "SELECT SEQUENCIAL_NOTA_SAIDA FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 14")
          .AsInteger();
  const long long nfe =
      Scalar("SELECT ID_NOTA_FISCAL FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :N",
             {{"N", nota}})
          .AsInteger();
  EXPECT_EQ(c.chave9, std::vector<long long>{nota});
  EXPECT_EQ(c.chave7, std::vector<long long>{nfe});
  EXPECT_EQ(c.faturamento, 1);
  EXPECT_EQ(c.empresa, 1);
  EXPECT_TRUE(c.edocAberto);
  EXPECT_TRUE(c.somenteLinhaDigitavel);
  // The title sits at the kind's account and got its line; the invoice's NF-e carries it.
  // Each of its instalments (28 and 56 days) got its line.
  const std::string titulo = Texto(
      "SELECT MIN(T.SEQUENCIAL_TITULO_RECEBER) FROM ZELTA_FIN.TITULO_RECEBER T,"
      " ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT WHERE RT.SEQUENCIAL_TITULO_RECEBER ="
      " T.SEQUENCIAL_TITULO_RECEBER AND RT.SEQUENCIAL_NOTA_SAIDA = :N AND"
      " T.SEQUENCIAL_CONTA_CORRENTE = 71 AND T.CODIGO_BANCO = 1",
      {{"N", nota}});
  ASSERT_NE(titulo, "<null>");
  EXPECT_EQ(Texto("SELECT INFORMACOES_COMPLEMENTARES FROM ZELTA_NFE.NOTA_FISCAL"
                  " WHERE ID_NOTA_FISCAL = :N",
                  {{"N", nfe}}),
            "Linha Digitável: 00190.00009 0" + titulo + " Linha Digitável: 00190.00009 0" +
                std::to_string(std::stoll(titulo) + 1));
  EXPECT_TRUE(Chave(7).empty());
  EXPECT_TRUE(Chave(9).empty());
  EXPECT_EQ(F_eDoc, nullptr);
  EXPECT_EQ(F_eDocImpressaoBoleto, nullptr);
}

TEST_F(BoletosFaturamento, AnAccountWithoutHomologationWarnsAndTheLoadIsBilledWithoutSlips) {
  Prepara(false);
  AbreNoDia();
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, kConfirma);
  dialogos.Expect(DialogKind::MessageBox, vcl::mrOk,
                  "ATENÇÃO: Não está homologada a impressão de boleto para a conta 54321-0, "
                  "espécie de cobrança 00001");
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, kConcluido);
  Fatura(kLiberado);
  ASSERT_TRUE(erros.empty()) << erros.front();
  EXPECT_TRUE(chamadas.empty());
  EXPECT_EQ(NotasDoRomaneio(kLiberado), 1);
  EXPECT_TRUE(Chave(7).empty());
  EXPECT_TRUE(Chave(9).empty());
}

TEST_F(BoletosFaturamento, WithoutAReceivableTitleNoSlipIsAsked) {
  Prepara(true);
  Exec(
      "UPDATE ZELTA_VEN.ITEM_PEDIDO SET VALOR_UNITARIO = 0 WHERE SEQUENCIAL_PEDIDO IN"
      " (SELECT SEQUENCIAL_PEDIDO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = 14)");
  AbreNoDia();
  Confirma();
  Fatura(kLiberado);
  ASSERT_TRUE(erros.empty()) << erros.front();
  EXPECT_EQ(NotasDoRomaneio(kLiberado), 1);
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT,"
                  " ZELTA_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_NOTA_SAIDA ="
                  " RT.SEQUENCIAL_NOTA_SAIDA AND N.SEQUENCIAL_ROMANEIO = 14"),
            "0");
  EXPECT_TRUE(chamadas.empty());
}

TEST_F(BoletosFaturamento, AFailingSlipGenerationUndoesTheRunAndEmptiesTheKeys) {
  Prepara(true);
  falha = true;
  AbreNoDia();
  std::string antes = Escrito();
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, kConfirma);
  Fatura(kLiberado);
  ASSERT_EQ(erros.size(), 1u);
  EXPECT_EQ(erros.front(), "Falha na geração do boleto");
  erros.clear();
  EXPECT_EQ(chamadas.size(), 1u);
  EXPECT_EQ(Escrito(), antes);
  EXPECT_TRUE(Chave(7).empty());
  EXPECT_TRUE(Chave(9).empty());
  EXPECT_EQ(F_eDoc, nullptr);
  EXPECT_EQ(F_eDocImpressaoBoleto, nullptr);
  EXPECT_FALSE(Database1().InTransaction());
}

// The typeable lines no longer commit by themselves: a hub that refuses the notice leaves
// nothing of the load's billing, slips and typeable lines included.
TEST_F(BoletosFaturamento, ARefusedNoticeAfterTheSlipsUndoesTheWholeBilling) {
  testsupport::FakeHttpServer hub;
  ReclassificacaoNoHub(hub.BaseUrl() + "/");
  hub.SetHandler([](const testsupport::TRecordedRequest&) {
    return testsupport::TScriptedReply{
        500, {{"Content-Type", "application/json"}}, "{\"status\":\"ERRO\"}"};
  });
  Prepara(true);
  AbreNoDia();
  std::string antes = Escrito();
  dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, kConfirma);
  Fatura(kLiberado);
  ASSERT_EQ(erros.size(), 1u);
  EXPECT_EQ(erros.front().rfind("Erro ao comunicar com o WebHooks \r", 0), 0u) << erros.front();
  erros.clear();
  EXPECT_EQ(chamadas.size(), 1u);
  EXPECT_EQ(Escrito(), antes);
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER"
                  " WHERE LINHA_DIGITAVEL_BOLETO IS NOT NULL"),
            "0");
  EXPECT_TRUE(Chave(7).empty());
  EXPECT_TRUE(Chave(9).empty());
}

}  // namespace
