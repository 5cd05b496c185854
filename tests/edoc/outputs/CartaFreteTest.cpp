// Freight letters of authorised CT-e printed from the manager window as a clerk does: the
// emission register, the second copy with and without the right, the transport-contract texts,
// the inbound invoices that book the letters; the undo of CT-e billing from the trip tab; the
// e-mail notice carrying an invoice's expedition file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "edoc/manager/U_eDoc.h"
#include "edoc/outputs/CartaFrete.h"
#include "frame/reports/U_Preview.h"
#include "platform/print/ReportRender.h"
#include "tests/edoc/CTeFixture.h"

using namespace vcl;

namespace {

class CartaFreteTest : public CTeTest {
 protected:
  CartaFreteTest() {
    anterior_ = print::SetReportPrinter(
        [this](const print::TReportDocument& d, const std::string&, int) { impressos.push_back(d); });
  }
  ~CartaFreteTest() override { print::SetReportPrinter(anterior_); }

  // An authorised CT-e with its freight letter; the letter's key.
  std::int64_t Carta(int numero, const std::string& ciot = "", bool impressa = false) {
    hostdb::TCTeDemo c;
    c.Numero = numero;
    c.Situacao = "A";
    ctes.push_back(Cte(c));
    const std::int64_t carta = 100 + numero;
    // The sender's entity stands for the subcontracted carrier.
    Exec("INSERT INTO ZELTA_FIS.CTE_CARTA_FRETE (SEQUENCIAL_CARTA_FRETE, ID_CTE, DATA_EMISSAO,"
         " REGISTRO_CIOT, VALOR_SUBCONTRATACAO, VALOR_PEDAGIO, VALOR_INSS, ID_SUBCONTRATADO)"
         " SELECT :S, :C, SYSDATE, :CIOT, 1500.5, 120, 33.75, ID_REMETENTE FROM ZELTA_FIS.CTE"
         "  WHERE ID_CTE = :C",
         {{"S", carta}, {"C", ctes.back()}, {"CIOT", ciot.empty() ? rtl::Variant() : rtl::Variant(ciot)}});
    if (impressa)
      Exec("INSERT INTO ZELTA_FIS.CTE_CARTA_FRETE_EMISSAO (ID_CTE_CARTA_FRETE_EMISSAO,"
           " ID_CTE_CARTA_FRETE, USUARIO, DATA) VALUES (ZELTA_FIS.SQ_CTE_CARTA_FRETE_EMISSAO.NEXTVAL,"
           " :S, 'OUTRO', SYSDATE - 1)",
           {{"S", carta}});
    return carta;
  }
  std::int64_t Emissoes(std::int64_t carta) {
    return Scalar("SELECT COUNT(*) FROM ZELTA_FIS.CTE_CARTA_FRETE_EMISSAO"
                  " WHERE ID_CTE_CARTA_FRETE = :S",
                  {{"S", carta}})
        .AsInteger();
  }
  void DireitoSegundaVia() {
    Exec("INSERT INTO ZELTA_FIS.PARAMETROS_USUARIO_2VIA (USUARIO) VALUES ('MSILVA')");
  }
  // The CT-e tab on every CT-e made, all ticked; `passo` acts while it is shown.
  void NaAba(const std::function<void(TF_eDoc&)>& passo) {
    NaAbaCTe(ctes, [&](TF_eDoc& j) {
      for (std::int64_t c : ctes) Marca(j, c);
      passo(j);
    });
  }
  static bool SemValor(const print::TReportPage& p) {
    const print::TReportItem* marca = p.Find("pplblSemValor1");
    return marca && p.Find("pplblSemValor2") && p.Find("pplblSemValor3");
  }

  std::vector<std::int64_t> ctes;
  std::vector<print::TReportDocument> impressos;

 private:
  print::TReportPrinter anterior_;
};

TEST_F(CartaFreteTest, ANewLetterPrintsAndIsRegisteredTheOnePrintedBeforeIsOfferedAsASecondCopy) {
  const std::int64_t nova = Carta(1);
  const std::int64_t antiga = Carta(2, "", true);
  DireitoSegundaVia();
  NaAba([&](TF_eDoc& j) {
    // The clerk reprints as a valid copy: the draft box cleared.
    dialogos.AnswerChecked(mrYes, false);
    j.imprimeCartaFrete(true);
    EXPECT_TRUE(j.btnEnvia->Enabled());
  });
  const auto& d = dialogos.Shown();
  ASSERT_FALSE(d.empty());
  EXPECT_EQ(d.back().text,
            "Carta Frete  Nº [12] já impressa.\r\nDeseja reimprimir?");
  EXPECT_EQ(d.back().checkText, "Modo Rascunho.");
  EXPECT_TRUE(d.back().checked);
  ASSERT_EQ(impressos.size(), 2u);
  ASSERT_EQ(impressos[0].Pages.size(), 1u);
  const print::TReportPage& primeira = impressos[0].Pages[0];
  testsupport::Screenshot(primeira, "carta_frete");
  EXPECT_NE(primeira.AllText().find("0000000000011"), std::string::npos);
  EXPECT_NE(primeira.AllText().find("CARTA FRETE"), std::string::npos);
  EXPECT_NE(primeira.AllText().find("VALIDO PARA TROCA EM POSTOS DE COMBUSTÍVEIS"), std::string::npos);
  EXPECT_NE(primeira.AllText().find("1.500,50"), std::string::npos);
  EXPECT_FALSE(SemValor(primeira));
  EXPECT_FALSE(SemValor(impressos[1].Pages.at(0)));
  EXPECT_EQ(Emissoes(nova), 1);
  EXPECT_EQ(Emissoes(antiga), 2);
  EXPECT_FALSE(db().InTransaction());  // each emission is in the database at once
  EXPECT_EQ(Scalar("SELECT MAX(USUARIO) FROM ZELTA_FIS.CTE_CARTA_FRETE_EMISSAO"
                   " WHERE ID_CTE_CARTA_FRETE = :S",
                   {{"S", nova}})
                .AsString(),
            "MSILVA");
}

TEST_F(CartaFreteTest, APreviewRegistersNothingPrintingFromThePreviewDoes) {
  const std::int64_t carta = Carta(1);
  NaAba([&](TF_eDoc& j) {
    dialogos.Modal("F_Preview", [](TForm& f) { UserClick(dynamic_cast<TF_Preview&>(f).B_Sair); });
    j.imprimeCartaFrete(false);
    EXPECT_EQ(Emissoes(carta), 0);
    dialogos.Modal("F_Preview", [](TForm& f) {
      auto& p = dynamic_cast<TF_Preview&>(f);
      testsupport::Screenshot(p, "carta_frete_preview");
      UserClick(p.B_Imprime);
      UserClick(p.B_Sair);
    });
    dialogos.AnswerPrint(1);
    j.imprimeCartaFrete(false);
  });
  EXPECT_EQ(Emissoes(carta), 1);
}

TEST_F(CartaFreteTest, ReprintsAreDraftsWithoutTheRightOrByChoiceAndRegisterNothing) {
  const std::int64_t carta = Carta(1, "", true);
  // Without the right: no question, the watermark, no register row.
  NaAba([&](TF_eDoc& j) { j.imprimeCartaFrete(true); });
  ASSERT_EQ(impressos.size(), 1u);
  EXPECT_TRUE(SemValor(impressos[0].Pages.at(0)));
  EXPECT_NE(impressos[0].Pages[0].AllText().find("Sem Valor"), std::string::npos);
  testsupport::Screenshot(impressos[0].Pages[0], "carta_frete_sem_valor");
  EXPECT_EQ(Emissoes(carta), 1);
  // With the right, keeping the draft box: the same; answering No prints nothing.
  DireitoSegundaVia();
  NaAba([&](TF_eDoc& j) {
    dialogos.AnswerChecked(mrYes, true);
    j.imprimeCartaFrete(true);
    dialogos.AnswerChecked(mrNo, true);
    j.imprimeCartaFrete(true);
  });
  ASSERT_EQ(impressos.size(), 2u);
  EXPECT_TRUE(SemValor(impressos[1].Pages.at(0)));
  EXPECT_EQ(Emissoes(carta), 1);
}

TEST_F(CartaFreteTest, ALetterWithCiotIsATransportContractWithTheRegistrationInEveryNotice) {
  Carta(1, "123456789012");
  Carta(2);
  NaAba([&](TF_eDoc& j) { j.imprimeCartaFrete(true); });
  ASSERT_EQ(impressos.size(), 1u);
  ASSERT_EQ(impressos[0].Pages.size(), 2u);
  const print::TReportPage& com = impressos[0].Pages[0];
  testsupport::Screenshot(com, "carta_frete_ciot");
  for (const char* memo : {"ppMemo1", "ppMemo2", "ppMemo3"}) {
    const print::TReportItem* m = com.Find(memo);
    ASSERT_NE(m, nullptr) << memo;
    EXPECT_EQ(m->Text,
              "A T E N Ç Ã O\nNÃO NEGOGIAVEL EM POSTOS DE COMBUSTÍVEIS\n"
              "REGISTRO NO CIOT: 123456789012");
  }
  const print::TReportItem* titulo = com.Find("pplblcontrato");
  EXPECT_EQ(titulo->Text, "CONTRATO DE TRANSPORTES");
  EXPECT_LE(print::TextWidthMm(titulo->Text, titulo->Font), titulo->W);  // on its one line
  EXPECT_EQ(com.Find("ppLabel278")->Text, "RODOVIÁRIO DE BENS");
  const print::TReportPage& sem = impressos[0].Pages[1];
  EXPECT_EQ(sem.Find("pplblcontrato")->Text, "CARTA FRETE");
  EXPECT_EQ(sem.Find("ppMemo2")->Text, "A T E N Ç Ã O\nNÃO VALE PARA RECEBIMENTO DE FRETE");
}

TEST_F(CartaFreteTest, ACarrierWithoutHeaderKeepsItOnlyOnContracts) {
  Carta(1, "987");
  Carta(2);
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET RETIRAR_CABECALHO_CARTA_FRETE = 1,"
       " SEQUENCIAL_TRANSPORTADORA = (SELECT ID_ENTIDADE_EMITENTE FROM ZELTA_FIS.CTE"
       "  WHERE ID_CTE = :C) WHERE CODIGO_EMPRESA = 1",
       {{"C", ctes[0]}});
  NaAba([&](TF_eDoc& j) { j.imprimeCartaFrete(true); });
  ASSERT_EQ(impressos.at(0).Pages.size(), 2u);
  EXPECT_NE(impressos[0].Pages[0].Find("ppEmitenteCnpj2"), nullptr);
  EXPECT_EQ(impressos[0].Pages[0].Find("pplblcontrato"), nullptr);
  EXPECT_EQ(impressos[0].Pages[1].Find("ppEmitenteCnpj"), nullptr);
}

TEST_F(CartaFreteTest, CTeNotAuthorisedAreNamedAndSkippedAnEmptySelectionStops) {
  Carta(1);
  hostdb::TCTeDemo d;
  d.Numero = 7;
  d.Situacao = "D";
  ctes.push_back(Cte(d));
  NaAba([&](TF_eDoc& j) {
    dialogos.Expect(DialogKind::MessageDlg, mrOk,
                    "O CT-e 7 Não esta com situação Autorizada! Por favor Verifique.");
    j.imprimeCartaFrete(true);
    for (std::int64_t c : ctes) Marca(j, c, 0);
    dialogos.Expect(DialogKind::MessageDlg, mrOk, "Nenhum Documento Selecionado para ser Impresso!");
    j.imprimeCartaFrete(true);
    EXPECT_TRUE(j.btnEnvia->Enabled());
  });
  EXPECT_EQ(impressos.size(), 1u);
}

TEST_F(CartaFreteTest, EachLetterGetsOneInboundInvoiceEvenWhenPrintedAgain) {
  const std::int64_t nova = Carta(1);
  const std::int64_t antiga = Carta(2, "", true);
  Exec("INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA,"
       " SEQUENCIAL_CARTA_FRETE) VALUES (ZELTA_MAT.SQ_NOTA_ENTRADA.NEXTVAL, 1, :S)",
       {{"S", antiga}});
  NaAba([&](TF_eDoc& j) {
    j.geraNotaEntradaCartaFrete();  // before any print run: nothing to book
    j.imprimeCartaFrete(true);
    j.geraNotaEntradaCartaFrete();
  });
  auto notas = [&](std::int64_t carta) {
    return Scalar("SELECT COUNT(*) FROM ZELTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_CARTA_FRETE = :S",
                  {{"S", carta}})
        .AsInteger();
  };
  EXPECT_EQ(notas(nova), 1);
  EXPECT_EQ(notas(antiga), 1);
}

// ------------------------------------------------------------------ undo of CT-e billing

class DesfazerCTeTest : public CTeTest {
 protected:
  void NaViagem(std::int64_t viagem, const std::function<void(TF_eDoc&)>& passo) {
    PoeNaChave(14, {viagem});
    auto* j = Janela();
    dialogos.Modal("F_eDoc", [&, j](TForm& f) {
      passo(*j);
      Fecha(f);
    });
    j->gerenciarViagem();
  }
};

TEST_F(DesfazerCTeTest, EachCTeIsUndoneAndCommittedTheFirstFailureStopsTheRest) {
  hostdb::TCTeDemo c;
  std::vector<std::int64_t> ids;
  for (int n : {1, 2, 3}) {
    c.Numero = n;
    ids.push_back(Cte(c));
  }
  const std::int64_t viagem = hostdb::CriaViagemDemo(db(), "87412356000110", {ids[0], ids[1], ids[2]});
  // The host refuses the second CT-e.
  db().StoredCode().Register("ZELTA_FIS.PKG_CTE.DESFATURAR_CTE", [&](data::StoredCall& call) {
    if (call.Arg(1).AsInteger() == ids[1]) data::RaiseApplicationError(20005, "CTe com título baixado.");
    hostdb::Exec(call.Database(),
                 "UPDATE ZELTA_FIS.CTE SET DESFATURAMENTO_ROTINA = 'V' WHERE ID_CTE = :C",
                 {{"C", call.Arg(1)}});
    EXPECT_EQ(call.Arg(0).AsInteger(), viagem);
    return rtl::Variant();
  });
  NaViagem(viagem, [&](TF_eDoc& j) {
    testsupport::Screenshot(j, "edoc_viagem_desfazer");
    dialogos.Expect(DialogKind::MessageDlg, mrNo, "Deseja desfazer o faturamento do(s) CTe(s)");
    UserClick(j.btnDesfazerFaturamentoCTe);
    EXPECT_TRUE(Coluna(ids[0], "DESFATURAMENTO_ROTINA").empty());
    dialogos.Expect(DialogKind::MessageDlg, mrYes, "Deseja desfazer o faturamento do(s) CTe(s)");
    UserClick(j.btnDesfazerFaturamentoCTe);
    EXPECT_TRUE(j.btnEnvia->Enabled());
  });
  ASSERT_EQ(erros.size(), 1u);
  EXPECT_NE(erros[0].find("CTe com título baixado."), std::string::npos);
  erros.clear();
  EXPECT_EQ(Coluna(ids[0], "DESFATURAMENTO_ROTINA"), "V");
  EXPECT_EQ(Coluna(ids[1], "DESFATURAMENTO_ROTINA"), "");
  EXPECT_EQ(Coluna(ids[2], "DESFATURAMENTO_ROTINA"), "");
  EXPECT_FALSE(db().InTransaction());
}

TEST_F(DesfazerCTeTest, ACTeOfABilledLoadUsesTheLoadRoutineWithTripZero) {
  hostdb::TCTeDemo c;
  const std::int64_t cte = Cte(c);
  const std::int64_t viagem = hostdb::CriaViagemDemo(db(), "87412356000110", {cte});
  Exec("UPDATE ZELTA_FIS.CTE SET SEQUENCIAL_ROMANEIO = 4711 WHERE ID_CTE = :C", {{"C", cte}});
  NaViagem(viagem, [&](TF_eDoc& j) {
    j.vSequencialRomaneio = 4711;
    dialogos.Expect(DialogKind::MessageDlg, mrYes, "Deseja desfazer o faturamento do(s) CTe(s)");
    dialogos.Expect(DialogKind::MessageDlg, mrOk, "Processamento Concluído!");
    UserClick(j.btnDesfazerFaturamentoCTe);
  });
  EXPECT_EQ(Coluna(cte, "DESFATURAMENTO_ROTINA"), "R");
}

TEST_F(DesfazerCTeTest, TheRightAndTheSelectionAreCheckedFirst) {
  hostdb::TCTeDemo c;
  c.Situacao = "A";
  const std::int64_t autorizado = Cte(c);
  const std::int64_t viagem = hostdb::CriaViagemDemo(db(), "87412356000110", {autorizado});
  NaViagem(viagem, [&](TF_eDoc& j) {
    dialogos.Expect(DialogKind::MessageDlg, mrOk, "Selecione um CTe para prosseguir!");
    UserClick(j.btnDesfazerFaturamentoCTe);
    MarcaNaLista(j.cxGridDBTViagem, *j.Q_Viagem, "ID_CTE", autorizado, 1);
    dialogos.Expect(DialogKind::MessageDlg, mrOk,
                    "Somente é permitido Desfazer o faturamento de CTe´s em digitaçao!");
    UserClick(j.btnDesfazerFaturamentoCTe);
    Exec("UPDATE ZELTA_RH.FUNCIONARIO SET CTE_PERMITIR_FATURAR = 0 WHERE USERNAME = 'MSILVA'");
    std::vector<std::string> avisos;
    TMostraMensagem antes =
        SetMostraMensagem([&](const TMensagem& m) { avisos.push_back(m.Texto); });
    UserClick(j.btnDesfazerFaturamentoCTe);
    SetMostraMensagem(antes);
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_NE(avisos[0].find("não tem Permissão para Manifestar um CTe"), std::string::npos);
  });
  EXPECT_EQ(Coluna(autorizado, "DESFATURAMENTO_ROTINA"), "");
}

// ------------------------------------------------------------------ expedition notice

class NotificacaoExpedicaoTest : public EdocTest {
 protected:
  NotificacaoExpedicaoTest() {
    arquivo = (std::filesystem::temp_directory_path() / "expedicao_edocfrete_teste.txt").string();
    std::ofstream(arquivo, std::ios::binary) << "LINHA1;123\r\nLINHA2;456\r\n";
  }
  ~NotificacaoExpedicaoTest() override { std::filesystem::remove(arquivo); }
  std::int64_t Notificacoes() {
    return Scalar("SELECT COUNT(*) FROM ZELTA.NOTIFICACAO WHERE TABELA = 'ZELTA_NFE.NOTA_FISCAL'")
        .AsInteger();
  }
  std::string arquivo;
};

TEST_F(NotificacaoExpedicaoTest, TheNoticeAndItsFileAreStoredTogetherOrNotAtAll) {
  TF_eDoc* j = JanelaConfigurada();
  const bool comModelo =
      !Scalar("SELECT ID_AUTO_TEXTO_EXPED_FAT_EMAIL FROM ZELTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1")
           .IsNull();
  ASSERT_TRUE(comModelo) << "the demo company has an expedition template";
  Exec("UPDATE ZELTA.AUTO_TEXTO SET ASSUNTO = 'Pedido <numero_pedido>',"
       " MENSAGEM = 'Segue o arquivo do pedido <NUMERO_PEDIDO>.' WHERE ID_AUTO_TEXTO ="
       " (SELECT ID_AUTO_TEXTO_EXPED_FAT_EMAIL FROM ZELTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1)");
  const std::string pedido =
      Scalar("SELECT P.NUMERO_PEDIDO FROM ZELTA_VEN.PEDIDO P JOIN ZELTA_MAT.NOTA_SAIDA NS"
             " ON NS.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO WHERE NS.SEQUENCIAL_NOTA_SAIDA = :S",
             {{"S", j->Q_Romaneio->FieldByName("SEQUENCIAL_NOTA")->Value()}})
          .AsString();
  const std::int64_t antes = Notificacoes();
  j->gerarNotificacaoArquivoExpedicao(arquivo, "compras@cliente.com.br", 1, "15", "42");
  EXPECT_TRUE(j->vExisteAutoTexto);
  EXPECT_FALSE(db().InTransaction());
  ASSERT_EQ(Notificacoes(), antes + 1);
  const rtl::Variant id = Scalar("SELECT MAX(ID_NOTIFICACAO) FROM ZELTA.NOTIFICACAO");
  EXPECT_EQ(Scalar("SELECT ASSUNTO FROM ZELTA.NOTIFICACAO WHERE ID_NOTIFICACAO = :I", {{"I", id}})
                .AsString(),
            "Pedido " + pedido);
  EXPECT_EQ(Scalar("SELECT MENSAGEM || '|' || DESTINATARIO || '|' || CHAVE || '|' || TIPO ||"
                   " '|' || ID_PROCESSO_NOTIFICACAO FROM ZELTA.NOTIFICACAO WHERE ID_NOTIFICACAO = :I",
                   {{"I", id}})
                .AsString(),
            "Segue o arquivo do pedido " + pedido + ".|compras@cliente.com.br|42|E|7");
  EXPECT_EQ(Scalar("SELECT NOME_ARQUIVO FROM ZELTA.NOTIFICACAO_ANEXO WHERE ID_NOTIFICACAO = :I",
                   {{"I", id}})
                .AsString(),
            "expedicao_edocfrete_teste.txt");
  // A file that cannot be read: the red line and no notice without its attachment.
  j->gerarNotificacaoArquivoExpedicao(arquivo + ".nao", "compras@cliente.com.br", 1, "15", "42");
  EXPECT_EQ(Notificacoes(), antes + 1);
  EXPECT_NE(j->RichProgresso->Text().find(
                "ocorreu um erro e não foi possível gerar na Notificação o Layout da Expedição"),
            std::string::npos);
  // Without the template: its red line, nothing stored.
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET ID_AUTO_TEXTO_EXPED_FAT_EMAIL = NULL WHERE CODIGO_EMPRESA = 1");
  j->gerarNotificacaoArquivoExpedicao(arquivo, "compras@cliente.com.br", 1, "15", "42");
  EXPECT_FALSE(j->vExisteAutoTexto);
  EXPECT_EQ(Notificacoes(), antes + 1);
  EXPECT_NE(j->RichProgresso->Text().find("porque o Auto Texto não foi configurado!"),
            std::string::npos);
}

}  // namespace
