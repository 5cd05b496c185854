// The NF-e text export for an outside emitter, driven as the billed-invoice list calls it.
#include <algorithm>

#include "edoc/textexport/ExportaNFeTextoRegistros.h"
#include "billing/run/NFeTextoImpressao.h"
#include "billing/run/U_Nota_Faturada.h"
#include "edoc/textexport/U_ExportaNFeTextoMsg.h"
#include "frame/reports/U_Preview.h"
#include "tests/support/Screenshot.h"
#include "hostdb/StandIns.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Simulate.h"
#include "tests/edoc/Gabarito.h"
#include "tests/edoc/textexport/NFeTextoFixture.h"

namespace {

using testsupport::ScriptedDialogs;

TEST_F(NFeTextoTest, OneInvoiceGivesAFileOfOneInvoiceNamedAfterItsNumberUserTimeAndLoad) {
  const std::int64_t nota = NotaF(1234);
  PedidoComEntregaETitulos(nota);
  Item(nota, 2, 5, 30);
  ScriptedDialogs d;
  d.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, "gerado com sucesso!");
  const std::string texto = Gera({nota});
  ASSERT_FALSE(texto.empty());
  EXPECT_EQ(texto.rfind("NOTA FISCAL|1|\r", 0), 0u);
  EXPECT_EQ(texto.find('\n'), std::string::npos) << "records end with CR alone";
  EXPECT_EQ(texto.back(), '\r');
  const std::string nome = std::filesystem::path(arquivo).filename().string();
  EXPECT_EQ(nome, "NFe_1234-1234_MSILVA_16032026093000(Romaneio_95001).txt");
  EXPECT_NE(d.Texts()[0].find("Salvo em: " + pasta.string()), std::string::npos);
  ConfereChave(texto);
  // Accents are folded in the file and the stored copy alike.
  EXPECT_NE(texto.find("|Acougue Boa Carne Ltda|"), std::string::npos);
  EXPECT_EQ(Copia(nota), texto);
  EXPECT_EQ(Gabarito("nfetexto_F.txt", texto), texto);
}

TEST_F(NFeTextoTest, AnInboundSupplyNoteHasNoLoadPartAndItsCategorysModel) {
  const std::int64_t nota = NotaES(321);
  {
    ScriptedDialogs d;
    d.Answer(vcl::mrOk);
    const std::string texto = Gera({nota}, "ES");
    EXPECT_EQ(std::filesystem::path(arquivo).filename().string(),
              "NFe_321-321_MSILVA_16032026093000.txt");
    ConfereChave(texto);
    EXPECT_EQ(Copia(nota, false), texto);
    EXPECT_EQ(Gabarito("nfetexto_ES.txt", texto), texto);
    EXPECT_EQ(Registro(texto, "X05"), "X05||") << "no carrier: an empty number";
  }
  Exec(
      "INSERT INTO ZELTA_FIS.MODELO_DOCUMENTO_EFD (ID_MODELO_DOCUMENTO_EFD, CODIGO, DESCRICAO)"
      " VALUES (95001, '01', 'Nota Fiscal modelo 1')");
  Exec(
      "UPDATE ZELTA_MAT.CATEGORIA_NOTA_ENTRADA SET ID_MODELO_DOCUMENTO_EFD = 95001"
      " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 95001");
  ScriptedDialogs d;
  d.Answer(vcl::mrOk);
  Gera({nota}, "ES");
  EXPECT_NE(Registro(Copia(nota, false), "B").find("|0|01|1|321|"), std::string::npos)
      << Registro(Copia(nota, false), "B");
}

TEST_F(NFeTextoTest, HomologationNumbersFromTheStartInInvoiceOrderAndProductionKeepsOwnNumbers) {
  const std::int64_t a = NotaF(12), b = NotaF(10), c = NotaF(11);
  {
    ScriptedDialogs d;
    d.Answer(vcl::mrOk);
    const std::string texto = Gera({a, b, c}, "F", 500);
    EXPECT_NE(arquivo.find("NFe_500-502_"), std::string::npos) << arquivo;
    // Records B in the query's order (ascending own number): 10, 11, 12 become 500, 501, 502.
    EXPECT_NE(Registro(Copia(b), "B").find("|1|500|2026-03-16|"), std::string::npos);
    EXPECT_NE(Registro(Copia(c), "B").find("|1|501|"), std::string::npos);
    EXPECT_NE(Registro(Copia(a), "B").find("|1|502|"), std::string::npos);
    EXPECT_EQ(texto.rfind("NOTA FISCAL|3|\r", 0), 0u);
  }
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET IDENTIFICACAO_AMBIENTE_NFE = 1 WHERE CODIGO_EMPRESA = 1");
  ScriptedDialogs d;
  d.Answer(vcl::mrOk);
  Gera({a, b, c}, "F", 500);
  EXPECT_NE(arquivo.find("NFe_10-12_"), std::string::npos) << arquivo;
  EXPECT_NE(Registro(Copia(a), "B").find("|1|12|"), std::string::npos);
}

TEST_F(NFeTextoTest, ASecondRunReplacesTheStoredCopyWithItsDateAndUser) {
  const std::int64_t nota = NotaF(7);
  {
    ScriptedDialogs d;
    d.Answer(vcl::mrOk);
    Gera({nota});
  }
  Exec("UPDATE ZELTA_MAT.NOTA_SAIDA SET OBSERVACOES = 'Segunda' WHERE SEQUENCIAL_NOTA_SAIDA = :S",
       {{"S", nota}});
  host_.AdvanceClock(1);
  ScriptedDialogs d;
  d.Answer(vcl::mrOk);
  Gera({nota});
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_MAT.ARQUIVO_TEXTO_NFE WHERE SEQUENCIAL_NOTA_SAIDA"
                   " = :S",
                   {{"S", nota}})
                .AsInteger(),
            1);
  EXPECT_NE(Registro(Copia(nota), "Z").find("Z|Segunda|"), std::string::npos);
  EXPECT_EQ(Scalar("SELECT USUARIO_CRIACAO FROM ZELTA_MAT.ARQUIVO_TEXTO_NFE"
                   " WHERE SEQUENCIAL_NOTA_SAIDA = :S",
                   {{"S", nota}})
                .AsString(),
            "MSILVA");
  EXPECT_DOUBLE_EQ(Scalar("SELECT DATA_CRIACAO FROM ZELTA_MAT.ARQUIVO_TEXTO_NFE"
                          " WHERE SEQUENCIAL_NOTA_SAIDA = :S",
                          {{"S", nota}})
                       .AsDateTime()
                       .Value,
                   host_.Clock().Value);
}

TEST_F(NFeTextoTest, AnInvoiceTheQueryLeavesOutIsListedAndAnUnknownKeyIsNot) {
  const std::int64_t boa = NotaF(20), semValidade = NotaF(21);
  Exec(
      "UPDATE ZELTA_MAT.NOTA_SAIDA SET SEQUENCIAL_CATEGORIA_PEDIDO = 95002"
      " WHERE SEQUENCIAL_NOTA_SAIDA = :S",
      {{"S", semValidade}});
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET IDENTIFICACAO_AMBIENTE_NFE = 1 WHERE CODIGO_EMPRESA = 1");
  ScriptedDialogs d;
  d.Answer(vcl::mrOk);
  std::vector<std::string> linhas;
  d.Modal("F_NFe_Msg", [&](vcl::TForm& f) {
    auto& msg = dynamic_cast<TF_NFe_Msg&>(f);
    for (int r = 0; r < msg.StringGrid1->RowCount(); ++r)
      linhas.push_back(msg.StringGrid1->Cells(0, r) + " " + msg.StringGrid1->Cells(1, r) + " " +
                       msg.StringGrid1->Cells(2, r));
    EXPECT_EQ(msg.Height(), 233);
    testsupport::Screenshot(msg, "F_NFe_Msg");
    vcl::UserClick(msg.BitBtn_Dica);
    testsupport::Screenshot(msg, "F_NFe_Msg_Dica");
    EXPECT_EQ(msg.BitBtn_Dica->Caption(), "Dica <<");
    EXPECT_TRUE(msg.Panel_Dica->Visible());
    EXPECT_EQ(msg.Height(), 370);
    vcl::UserClick(msg.BitBtn_Ok);
    f.SetModalResult(vcl::mrOk);
  });
  const std::string texto = Gera({boa, semValidade, 99999999});
  EXPECT_EQ(texto.rfind("NOTA FISCAL|1|\r", 0), 0u);
  ASSERT_EQ(linhas.size(), 1u);
  EXPECT_EQ(linhas[0], "Nota: 000000021 Série: 001 Destinatário: 95001 - Açougue Boa Carne Ltda");
}

TEST_F(NFeTextoTest, MoreThanTwoHundredInvoicesAreRefusedBeforeAnythingIsDone) {
  const std::int64_t nota = NotaF(30);
  auto* janela = vcl::Create<TF_NFe>(nullptr);
  TNronf nronf(201, nota);
  ScriptedDialogs d;
  d.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, "no máximo 200 notas");
  EXPECT_THROW(janela->gerarNFe(nronf, 201, "F", -1, 1), rtl::EAbort);
  janela->Free();
  EXPECT_TRUE(std::filesystem::is_empty(pasta));
  EXPECT_TRUE(Scalar("SELECT COUNT(*) FROM ZELTA_MAT.ARQUIVO_TEXTO_NFE").AsInteger() == 0);
}

TEST_F(NFeTextoTest, AFolderThatCannotBeWrittenStopsTheRunWithoutAFile) {
  const std::int64_t nota = NotaF(40);
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET PASTA_DESTINO_NFE = :P WHERE CODIGO_EMPRESA = 1",
       {{"P", (pasta / "nao-existe").string()}});
  ScriptedDialogs d;
  try {
    Gera({nota});
    ADD_FAILURE() << "the run went on";
  } catch (const rtl::Exception& e) {
    EXPECT_NE(std::string(e.what()).find("nao-existe"), std::string::npos) << e.what();
  }
  EXPECT_TRUE(std::filesystem::is_empty(pasta));
  // The copies written before the file stay.
  EXPECT_FALSE(Copia(nota).empty());
}

// Only the text emitter writes: the web emitter and an emitter of neither kind leave no file, no
// copy and no list of the invoices left out (the selection's unknown key), whatever the
// conference; an emitter of neither kind still puts the invoices under key list 2, which the
// conference reads, and is asked nothing after it (the question is the web emitter's).
TEST_F(NFeTextoTest, OnlyTheTextEmitterWritesAndOnlyTheWebEmitterAsksAfterTheConference) {
  const struct {
    const char* caso;
    int emissor, conferencia;
  } casos[] = {{"web sem conferência", 1, 0},
               {"nenhum dos dois", 3, 0},
               {"nenhum dos dois com conferência", 3, 1}};
  std::int64_t numero = 50;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const std::int64_t nota = NotaF(numero++);
    Exec("UPDATE ZELTA_VEN.PARAMETROS SET TIPO_EMISSOR = :T, IMPRIME_DANFE_CONFERENCIA = :C"
         " WHERE CODIGO_EMPRESA = 1",
         {{"T", c.emissor}, {"C", c.conferencia}});
    std::size_t paginas = 0;
    {
      ScriptedDialogs d;
      if (c.conferencia)
        d.Modal("F_Preview", [&](vcl::TForm& f) {
          paginas = dynamic_cast<TF_Preview&>(f).ppViewer1->Document().Pages.size();
          f.SetModalResult(vcl::mrOk);
        });
      EXPECT_EQ(Gera({nota, 99999999}), "");
    }
    EXPECT_EQ(paginas, c.conferencia ? 1u : 0u);
    EXPECT_TRUE(std::filesystem::is_empty(pasta));
    EXPECT_EQ(Copia(nota), "");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 2").AsInteger(), 0);
    EXPECT_TRUE(lancados.empty());
  }
}

// Invoice-record cases: each changes the invoice and looks at one record of its stored copy.
TEST_F(NFeTextoTest, InvoiceRecordsFollowTheRecipientCarrierTitlesWeightAndDeliveryRules) {
  struct Caso {
    const char* nome;
    const char* sql;  // :S is the invoice
    const char* registro;
    const char* esperado;  // part of the record
  } casos[] = {
      {"foreign customer",
       "UPDATE ZELTA_FIN.CLIENTE SET TIPO_PESSOA = 'E' WHERE CODIGO_CLIENTE ="
       " 95001 AND :S > 0",
       "E03", "E03| |"},
      {"foreign customer's city",
       "UPDATE ZELTA_FIN.CLIENTE SET TIPO_PESSOA = 'E' WHERE"
       " CODIGO_CLIENTE = 95001 AND :S > 0",
       "E05", "|9999999|Exterior|EX|"},
      {"no carrier",
       "UPDATE ZELTA_MAT.NOTA_SAIDA SET SEQUENCIAL_TRANSPORTADORA = NULL"
       " WHERE SEQUENCIAL_NOTA_SAIDA = :S",
       "X05", "X05||"},
      {"no titles",
       "UPDATE ZELTA_MAT.NOTA_SAIDA SET OBSERVACOES = NULL WHERE"
       " SEQUENCIAL_NOTA_SAIDA = :S",
       "Y02", "Y02|||||"},
      {"weights shown",
       "UPDATE ZELTA_MAT.NOTA_SAIDA SET PESO_LIQUIDO = 10 WHERE"
       " SEQUENCIAL_NOTA_SAIDA = :S",
       "X26", "X26|2|CAIXA|VALE| |10.000|10.900|"},
      {"weights hidden",
       "UPDATE ZELTA_VEN.PARAMETROS SET EXIBE_PESO_NFE_SAIDA = 0 WHERE"
       " CODIGO_EMPRESA = 1 AND :S > 0",
       "X26", "X26|2|CAIXA|VALE| | | |"},
      {"carrier without CNPJ, freight by the company",
       "UPDATE ZELTA_MAT.NOTA_SAIDA SET SEQUENCIAL_TRANSPORTADORA = 95001, TIPO_FRETE = 'C'"
       " WHERE SEQUENCIAL_NOTA_SAIDA = :S",
       "X04", "X04|87412356000110|"},
      {"carrier without CNPJ, company's data",
       "UPDATE ZELTA_MAT.NOTA_SAIDA SET SEQUENCIAL_TRANSPORTADORA = 95001, TIPO_FRETE = 'C'"
       " WHERE SEQUENCIAL_NOTA_SAIDA = :S",
       "X03", "X03|Frigorifico Vale do Taquari Ltda|0960012346|Rua da Varzea 100|RS|lajeado|"},
      {"carrier exempt of registration",
       "UPDATE ZELTA_MAT.NOTA_SAIDA SET SEQUENCIAL_TRANSPORTADORA = 95002"
       " WHERE SEQUENCIAL_NOTA_SAIDA = :S",
       "X03", "X03|Transportes Serra Ltda| |Rua B 12|RS|Estrela|"},
      {"carrier with CNPJ",
       "UPDATE ZELTA_MAT.NOTA_SAIDA SET SEQUENCIAL_TRANSPORTADORA = 95002"
       " WHERE SEQUENCIAL_NOTA_SAIDA = :S",
       "X04", "X04|33444555000172|"},
      {"company phone",
       "UPDATE ZELTA_FIS.EMPRESA SET FONE = '(51) 3714-5000' WHERE"
       " CODIGO_EMPRESA = 1 AND :S > 0",
       "C05", "|1058|BRASIL|5137145000|"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    db().StartTransaction();
    const std::int64_t nota = NotaF(70);
    Exec(c.sql, {{"S", nota}});
    {
      ScriptedDialogs d;
      d.Answer(vcl::mrOk);
      Gera({nota});
    }
    EXPECT_NE(Registro("\r" + Copia(nota), c.registro).find(c.esperado), std::string::npos)
        << Registro("\r" + Copia(nota), c.registro);
    EXPECT_EQ(Registro(Copia(nota), "G"), "(sem G)");
    db().Rollback();
  }
}

TEST_F(NFeTextoTest, TheBilledInvoiceListsHandOverRunsTheExport) {
  const std::int64_t nota = NotaF(80);
  RegistraNFeTextoImpressao();
  std::vector<std::int64_t> nronf(kMaximoNotasNFe, 0);
  nronf[0] = nota;
  ScriptedDialogs d;
  d.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, "gerado com sucesso!");
  CriaNFeImpressao(nullptr)->gerarNFe(nronf, 1, 1, -1, "F");
  CriaNFeImpressao = nullptr;
  EXPECT_EQ(Copia(nota).rfind("NOTA FISCAL|1|\rA|4.00|NFe", 0), 0u);
}

// The conference DANFE of a run: one page group per NF-e with its own items and instalments.
TEST_F(NFeTextoTest, TheConferenceShowsOnePageGroupPerNFeWithItsOwnItemsAndInstalments) {
  const std::int64_t a = NotaF(90), b = NotaF(91);
  Item(b, 2, 5, 30);
  hostdb::GeraRegistrosNFe(db(), b);
  int n = 0;
  for (const auto& [nota, valor] : {std::pair{a, "111,11"}, std::pair{b, "222,22"}})
    Exec(
        "INSERT INTO ZELTA_NFE.NOTA_FISCAL_DUPLICATA (ID_NOTA_FISCAL_DUPLICATA, ID_NOTA_FISCAL,"
        " NUMERO, DATA_VENCIMENTO, VALOR) SELECT :D, ID_NOTA_FISCAL, 1, DATA_EMISSAO + 30, :V"
        " FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :S",
        {{"D", 95000 + ++n}, {"V", n == 1 ? 111.11 : 222.22}, {"S", nota}});
  (void)n;
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET IMPRIME_DANFE_CONFERENCIA = 1 WHERE CODIGO_EMPRESA = 1");
  ScriptedDialogs d;
  d.Answer(vcl::mrOk);
  std::vector<std::string> paginas;
  d.Modal("F_Preview", [&](vcl::TForm& f) {
    auto& p = dynamic_cast<TF_Preview&>(f);
    for (const print::TReportPage& pg : p.ppViewer1->Document().Pages) {
      paginas.push_back(pg.AllText());
      testsupport::Screenshot(pg, "DANFE_Conferencia_" + std::to_string(paginas.size()));
    }
    testsupport::Screenshot(f, "F_Preview_DANFE_Conferencia");
    f.SetModalResult(vcl::mrOk);
  });
  Gera({a, b});
  ASSERT_EQ(paginas.size(), 2u);
  EXPECT_NE(paginas[0].find("111,11"), std::string::npos) << paginas[0];
  EXPECT_EQ(paginas[0].find("222,22"), std::string::npos);
  EXPECT_NE(paginas[1].find("222,22"), std::string::npos) << paginas[1];
  EXPECT_EQ(std::count(paginas[0].begin(), paginas[0].end(), '\n') <
                std::count(paginas[1].begin(), paginas[1].end(), '\n'),
            true)
      << "the second NF-e has one item more";
  EXPECT_NE(paginas[0].find("Destinatário/Remetente"), std::string::npos);
}

TEST_F(NFeTextoTest, AnInboundNFeRecordShowsEntryAsItsKind) {
  const std::int64_t nota = NotaES(400);
  Exec(
      "INSERT INTO ZELTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SITUACAO, TIPO_DOCUMENTO,"
      " NUMERO_DOCUMENTO, SERIE, DEST_NOME) VALUES (95400, 'D', 0, 400, '1',"
      " 'Embalagens Paulista S.A.')");
  Exec(
      "UPDATE ZELTA_MAT.NOTA_ENTRADA SET ID_NOTA_FISCAL = 95400 WHERE SEQUENCIAL_NOTA_ENTRADA = :S",
      {{"S", nota}});
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET IMPRIME_DANFE_CONFERENCIA = 1 WHERE CODIGO_EMPRESA = 1");
  ScriptedDialogs d;
  d.Answer(vcl::mrOk);
  std::string tipo;
  d.Modal("F_Preview", [&](vcl::TForm& f) {
    auto& p = dynamic_cast<TF_Preview&>(f);
    ASSERT_EQ(p.ppViewer1->Document().Pages.size(), 1u);
    const print::TReportItem* i = p.ppViewer1->Document().Pages[0].Find("TIPO_NOTA");
    tipo = i ? i->Text : "(none)";
    f.SetModalResult(vcl::mrOk);
  });
  Gera({nota}, "ES");
  EXPECT_EQ(tipo, "2");
}

TEST_F(NFeTextoTest, WebEmitterWithTheConferenceAsksAndOpensTheEmittersAddress) {
  const std::int64_t nota = NotaF(95);
  Exec(
      "UPDATE ZELTA_VEN.PARAMETROS SET TIPO_EMISSOR = 1, IMPRIME_DANFE_CONFERENCIA = 1"
      " WHERE CODIGO_EMPRESA = 1");
  ScriptedDialogs d;
  d.Modal("F_Preview", [&](vcl::TForm& f) { f.SetModalResult(vcl::mrOk); });
  d.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes, "Deseja transmití-la(s)?");
  EXPECT_EQ(Gera({nota}), "");
  ASSERT_EQ(lancados.size(), 1u);
  EXPECT_EQ(lancados[0], (std::vector<std::string>{"xdg-open", "http://10.0.0.7:8080/zelta-nfe/"}));
  EXPECT_TRUE(std::filesystem::is_empty(pasta));
  // Key list 2 is emptied at the end of the run.
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 2").AsInteger(), 0);
}

TEST_F(NFeTextoTest, AnEmptyKeyListTwoShowsNoGroupAndAsksNothing) {
  const std::int64_t nota = NotaF(96);
  Exec("UPDATE ZELTA_MAT.NOTA_SAIDA SET ID_NOTA_FISCAL = NULL WHERE SEQUENCIAL_NOTA_SAIDA = :S",
       {{"S", nota}});
  Exec(
      "UPDATE ZELTA_VEN.PARAMETROS SET TIPO_EMISSOR = 1, IMPRIME_DANFE_CONFERENCIA = 1"
      " WHERE CODIGO_EMPRESA = 1");
  ScriptedDialogs d;
  std::size_t paginas = 99;
  d.Modal("F_Preview", [&](vcl::TForm& f) {
    paginas = dynamic_cast<TF_Preview&>(f).ppViewer1->Document().Pages.size();
    f.SetModalResult(vcl::mrOk);
  });
  Gera({nota});
  EXPECT_EQ(paginas, 0u);
  EXPECT_TRUE(lancados.empty());
}

class NFeTextoUsuarioTest : public NFeTextoTest {
 protected:
  NFeTextoUsuarioTest() : NFeTextoTest("DOM\\JO:AO") {}
};

TEST_F(NFeTextoUsuarioTest, TheUserPartOfTheFileNameLosesWhatAFileNameCannotHold) {
  const std::int64_t nota = NotaF(5);
  ScriptedDialogs d;
  d.Answer(vcl::mrOk);
  Gera({nota});
  EXPECT_EQ(std::filesystem::path(arquivo).filename().string(),
            "NFe_5-5_DOMJOAO_16032026093000(Romaneio_95001).txt");
}

}  // namespace
