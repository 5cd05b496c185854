// The manager window driven as a clerk would: its entry operations, tabs, panels, the
// selection of invoices and the progress log.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "edoc/manager/U_eDoc.h"
#include "edoc/native/U_eDoc_Nativo.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "hostdb/Demo.h"
#include "tests/edoc/EdocFixture.h"

using namespace vcl;

namespace {

class JanelaEdocTest : public EdocTest {};

std::vector<std::string> AbasVisiveis(TF_eDoc* j) {
  std::vector<std::string> abas;
  for (int i = 0; i < j->PageControl1->PageCount(); ++i)
    if (j->PageControl1->Pages(i)->TabVisible()) abas.push_back(j->PageControl1->Pages(i)->Name());
  return abas;
}

TEST_F(JanelaEdocTest, TheLoadsTabListsTheInvoicesOfTwoLoadsAndClearsUpAfterwards) {
  const auto romaneios = RomaneiosComNotas();
  ASSERT_GE(romaneios.size(), 2u);
  PoeNaChave(14, {romaneios[0], romaneios[1]});
  auto* j = Janela();
  dialogos.Modal("F_eDoc", [&](TForm& f) {
    EXPECT_EQ(AbasVisiveis(j), std::vector<std::string>{"TabSheetRomaneio"});
    EXPECT_EQ(j->PageControl1->ActivePage(), j->TabSheetRomaneio);
    EXPECT_TRUE(j->Panel4->Visible());
    EXPECT_TRUE(j->Panel1->Visible());
    EXPECT_FALSE(j->Pnl_Impressao->Visible());
    EXPECT_TRUE(j->btnExportaRomaneioExcel->Visible());
    EXPECT_TRUE(j->btnTermoCompromisso->Visible());
    EXPECT_EQ(j->Height(), 600);
    auto* v = j->cxGrid2DBTableView1;
    ASSERT_EQ(v->ViewRowCount(), 2);
    EXPECT_EQ(v->CellText(0, 0), "1");  // both in typing: ticked
    EXPECT_EQ(j->vSequencialRomaneio, romaneios[0]);
    j->Q_Romaneio->Last();
    EXPECT_EQ(j->vSequencialRomaneio, romaneios[1]);
    EXPECT_EQ(j->comboModo->Text(), "Normal");
    EXPECT_EQ(j->comboModo->Items()->ToList().Text(), "Normal\nFS-DA\nSVC-AN\nEPEC\n");
    EXPECT_EQ(j->lblInfoCertificado->Caption(), "");
    EXPECT_FALSE(j->FSemControle);
    testsupport::Screenshot(f, "edoc_romaneio");
    Fecha(f);
  });
  j->gerenciarRomaneio();
  EXPECT_EQ(NaChave(14), 0);
  for (data::TQuery* q : {j->Q_Romaneio, j->Q_Parametros, j->Q_ParametrosVendas,
                          j->Q_UsuarioPreferencias, j->Q_NFeSelecionada})
    EXPECT_FALSE(q->Active()) << q->Name();
  // What the window asked of the server: the certificate and its mode.
  EXPECT_EQ(Pedidos("nfe/modo", "GETVENCIMENTOCERTIFICADO&Grupo=VALETAQUARI&CNPJ=87412356000110"),
            1);
  EXPECT_EQ(Pedidos("nfe/modo", "getconfig"), 1);
  for (const auto& p : manager.Pedidos()) EXPECT_EQ(p.Cookie, CookieDemo()) << p.Caminho;
}

// "Exportar para Excel": the loads' invoices go to the spreadsheet named, a name typed without
// extension taking the file type chosen in the dialog.
TEST_F(JanelaEdocTest, TheLoadsInvoicesGoToASpreadsheet) {
  const auto romaneios = RomaneiosComNotas();
  PoeNaChave(14, {romaneios[0], romaneios[1]});
  std::vector<TMensagem> mensagens;
  auto antigo = SetMostraMensagem([&](const TMensagem& m) { mensagens.push_back(m); });
  const auto pasta =
      std::filesystem::temp_directory_path() / ("edoc_planilha_" + std::to_string(::getpid()));
  std::filesystem::create_directories(pasta);
  struct Caso {
    const char* nome;
    int tipo;  // the dialog's file type; 0: the one it shows
    const char* arquivo;
  } casos[] = {{"notas.xlsx", 0, "notas.xlsx"},
               {"romaneios", 1, "romaneios.xlsx"},
               {"cargas", 2, "cargas.xlsx"}};
  auto* j = Janela();
  dialogos.Modal("F_eDoc", [&](TForm& f) {
    EXPECT_TRUE(j->btnExportaRomaneioExcel->Enabled());
    for (const Caso& c : casos) {
      dialogos.AnswerFile((pasta / c.nome).string(), c.tipo);
      UserClick(j->btnExportaRomaneioExcel);
    }
    Fecha(f);
  });
  j->gerenciarRomaneio();
  SetMostraMensagem(antigo);
  for (const Caso& c : casos) EXPECT_TRUE(std::filesystem::exists(pasta / c.arquivo)) << c.nome;
  ASSERT_EQ(mensagens.size(), 3u);
  for (const TMensagem& m : mensagens) EXPECT_EQ(m.Texto, "Exportação do grid concluída.");
  std::filesystem::remove_all(pasta);
}

TEST_F(JanelaEdocTest, AnInvoiceOpensOnItsOwnTabAndComesBackWithItsSituation) {
  const std::int64_t nota = PrimeiraNota();
  Exec(
      "UPDATE ZELTA_NFE.NOTA_FISCAL SET CHAVE_ACESSO = "
      "'43240187412356000110550010000015011000000019'"
      " WHERE ID_NOTA_FISCAL = :N",
      {{"N", nota}});
  auto* j = Janela();
  dialogos.Modal("F_eDoc", [&](TForm& f) {
    EXPECT_EQ(AbasVisiveis(j), std::vector<std::string>{"TabSheetNFe"});
    EXPECT_FALSE(j->Panel4->Visible());
    EXPECT_TRUE(j->btnComprovante->Visible());
    EXPECT_FALSE(j->GroupCancelamento->Visible());
    EXPECT_FALSE(j->BtnCertificados->Visible());  // only for an authorised invoice of origin A
    EXPECT_EQ(j->lblNFeSituacao->Caption(), "Em Digitação");
    EXPECT_EQ(j->lblNFeValor->Caption(), "750,00");
    EXPECT_EQ(j->lblNFeEmissao->Caption(), "01/01/2024");
    EXPECT_EQ(j->Height(), 605);
    testsupport::Screenshot(f, "edoc_nfe");
    Fecha(f);
  });
  TNFe r = j->gerenciarNFe(static_cast<int>(nota));
  EXPECT_EQ(r.id_nota, nota);
  EXPECT_EQ(r.situacao, "D");
  EXPECT_EQ(r.descricao_situacao, "Em Digitação");
}

TEST_F(JanelaEdocTest, NothingToManageIsSaidAndNoWindowOpens) {
  // An unknown invoice, and one the company received rather than issued.
  const std::int64_t recebida = PrimeiraNota();
  Exec("UPDATE ZELTA_NFE.NOTA_FISCAL SET EMISSAO_PROPRIA = 0 WHERE ID_NOTA_FISCAL = :N",
       {{"N", recebida}});
  for (std::int64_t id : {std::int64_t{987654}, recebida}) {
    auto* j = Janela();
    dialogos.Expect(DialogKind::MessageDlg, mrOk,
                    "Nenhum documento eletrônico (Próprio) a ser gerenciado");
    TNFe r = j->gerenciarNFe(static_cast<int>(id));
    EXPECT_EQ(r.id_nota, 0);
    EXPECT_EQ(r.situacao, "");
  }
  // Loads without invoices and a purchase order without settlement say the same.
  auto* j = Janela();
  PoeNaChave(14, {999});
  dialogos.Expect(DialogKind::MessageDlg, mrOk, "Nenhum documento eletrônico (Próprio)");
  j->gerenciarRomaneio();
  dialogos.Expect(DialogKind::MessageDlg, mrOk, "Nenhum documento eletrônico (Próprio)");
  j->gerenciarOrdemCompra(4242);
  EXPECT_TRUE(manager.Pedidos().empty());
  EXPECT_EQ(NaChave(14), 0);
}

TEST_F(JanelaEdocTest, ACompanyThatDoesNotUseNFeGetsThePrintOnlyPanelWithoutTheServer) {
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET UTILIZA_NFE = 0 WHERE CODIGO_EMPRESA = 1");
  PoeNaChave(14, {RomaneiosComNotas()[0]});
  auto* j = Janela();
  dialogos.Modal("F_eDoc", [&](TForm& f) {
    EXPECT_FALSE(j->Panel1->Visible());
    EXPECT_FALSE(j->pnlVerificaCertificado->Visible());
    EXPECT_TRUE(j->Pnl_Impressao->Visible());
    EXPECT_EQ(j->Height(), 607 - j->Panel1->Height());
    // The load tab prints on forms and cancels printed invoices whole or as their form.
    EXPECT_TRUE(j->btnImprimeNota->Enabled());
    EXPECT_TRUE(j->BtnCancelaIntegral->Enabled());
    EXPECT_TRUE(j->BtnCancelaFormulario->Enabled());
    EXPECT_FALSE(j->Manager.Configurada());
    testsupport::Screenshot(f, "edoc_impressao");
    Fecha(f);
  });
  j->gerenciarRomaneio();
  EXPECT_TRUE(manager.Pedidos().empty());
}

TEST_F(JanelaEdocTest, SelectAllOnMoreThanFiftyInvoicesMayStopAtTheFirstFiftyTheGridShows) {
  std::vector<std::int64_t> romaneios;
  for (int i = 1; i <= 51; ++i) {
    hostdb::TNotaDemo n;
    n.NumeroNota = 2000 + i;
    n.Itens = hostdb::ItensDemo(1);
    hostdb::CriaNotaDemo(db(), n);
    romaneios.push_back(
        Scalar("SELECT MAX(SEQUENCIAL_ROMANEIO) FROM ZELTA_VEN.ROMANEIO").AsInteger());
  }
  PoeNaChave(14, romaneios);
  auto* j = Janela();
  auto marcadas = [&](bool maisAltas) {
    std::vector<std::int64_t> numeros;
    data::TQuery* q = j->Q_Romaneio;
    for (q->First(); !q->Eof(); q->Next())
      if (q->FieldByName("SEL")->AsInteger() == (maisAltas ? 1 : 0))
        numeros.push_back(q->FieldByName("NUMERO_DOCUMENTO")->AsInteger());
    return numeros;
  };
  dialogos.Modal("F_eDoc", [&](TForm& f) {
    UserClick(j->b_DesmarcarTodos);
    EXPECT_EQ(marcadas(true).size(), 0u);
    // The clerk sorts by number, highest first: the first fifty are 2051 down to 2002.
    j->cxGrid2DBTableView1->GetColumnByFieldName("NUMERO_DOCUMENTO")->SetSortOrder(soDescending);
    dialogos.Expect(DialogKind::MessageBox, mrYes,
                    "Deseja selecionar apenas as 50 primeiras NFe´s ?");
    UserClick(j->b_SelecionarTodos);
    EXPECT_EQ(marcadas(true).size(), 50u);
    EXPECT_EQ(marcadas(false), std::vector<std::int64_t>{2001});
    EXPECT_EQ(dialogos.Shown().back().caption, "Atenção");
    UserClick(j->b_InverterSelecao);
    EXPECT_EQ(marcadas(true), std::vector<std::int64_t>{2001});
    dialogos.Expect(DialogKind::MessageBox, mrNo, "50 primeiras");
    UserClick(j->b_SelecionarTodos);
    EXPECT_EQ(marcadas(true).size(), 51u);
    Fecha(f);
  });
  j->gerenciarRomaneio();
}

TEST_F(JanelaEdocTest, TheChosenInvoicesComeInCreationSeriesAndNumberOrder) {
  const auto romaneios = RomaneiosComNotas();
  ASSERT_GE(romaneios.size(), 4u);
  std::vector<std::int64_t> notas;
  for (std::int64_t r : romaneios)
    notas.push_back(
        Scalar(
            "SELECT NF.ID_NOTA_FISCAL FROM ZELTA_NFE.NOTA_FISCAL NF, ZELTA_MAT.NOTA_SAIDA NS"
            " WHERE NS.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA AND NS.SEQUENCIAL_ROMANEIO = :R",
            {{"R", r}})
            .AsInteger());
  struct Dados {
    int dia;
    const char* serie;
    int numero;
    const char* situacao;
  } dados[] = {{3, "1", 10, "D"}, {1, "2", 5, "P"}, {1, "1", 7, "D"}, {1, "1", 3, "A"}};
  for (size_t i = 0; i < 4; ++i)
    Exec(
        "UPDATE ZELTA_NFE.NOTA_FISCAL SET DATA_CRIACAO = :D, SERIE = :S, NUMERO_DOCUMENTO = :N,"
        " SITUACAO = :SIT WHERE ID_NOTA_FISCAL = :I",
        {{"D", rtl::EncodeDate(2024, 1, dados[i].dia)},
         {"S", dados[i].serie},
         {"N", dados[i].numero},
         {"SIT", dados[i].situacao},
         {"I", notas[i]}});
  // The second invoice's order goes out again: its delivery control row is finished.
  Exec(
      "UPDATE ZELTA_VEN.PEDIDO SET REENTREGA = 1 WHERE SEQUENCIAL_PEDIDO ="
      " (SELECT SEQUENCIAL_PEDIDO FROM ZELTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :I)",
      {{"I", notas[1]}});
  Exec(
      "INSERT INTO ZELTA_VEN.CONTROLE_PEDIDO_ENTREGAS (ID_CONTROLE_PEDIDO_ENTREGAS,"
      " SEQUENCIAL_PEDIDO, SITUACAO) SELECT ZELTA_VEN.SQ_CONTROLE_PEDIDO_ENTREGAS.NEXTVAL,"
      " SEQUENCIAL_PEDIDO, 'F' FROM ZELTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :I",
      {{"I", notas[1]}});
  PoeNaChave(14, {romaneios.begin(), romaneios.begin() + 4});
  auto* j = Janela();
  dialogos.Modal("F_eDoc", [&](TForm& f) {
    data::TQuery* q = j->Q_Romaneio;
    ASSERT_EQ(q->RecordCount(), 4);
    EXPECT_EQ(q->FieldByName("QTDE_REENTREGA")->AsInteger(), 1);
    data::TQuery* s = j->selecionarNFe();  // the authorised one is not ticked
    std::vector<std::int64_t> ordem;
    for (s->First(); !s->Eof(); s->Next())
      ordem.push_back(s->FieldByName("ID_NOTA_FISCAL")->AsInteger());
    EXPECT_EQ(ordem, (std::vector<std::int64_t>{notas[2], notas[1], notas[0]}));
    EXPECT_EQ(NaChave(1), 3);
    EXPECT_EQ(j->V_QtdeReentradaSelecionado, 1);
    Fecha(f);
  });
  j->gerenciarRomaneio();
}

TEST_F(JanelaEdocTest, InCountry5860EveryLogLineIsAlsoAWarningAndReceivedDocumentsAreShown) {
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET CODIGO_PAIS_EMPRESA = 5860");
  auto* j = Janela();
  dialogos.Expect(DialogKind::MessageDlg, mrOk,
                  "Ocorreu um erro ao tentar executar o processo solicitado. Segue abaixo o erro "
                  "retornado.\rLote 15 recebido");
  j->exibirLog("Lote 15 recebido", clGreen);
  j->exibirLog("", clBlack);  // an empty line is no warning
  EXPECT_EQ(dialogos.Shown().back().type, mtWarning);
  EXPECT_EQ(j->RichProgresso->Lines()->Count(), 2);
  EXPECT_EQ(j->RichProgresso->LineAttributes(0).Color, clGreen);
  EXPECT_EQ(j->RichProgresso->LineAttributes(0).Style, TFontStyles{fsBold});

  const std::int64_t recebida = PrimeiraNota();
  Exec("UPDATE ZELTA_NFE.NOTA_FISCAL SET EMISSAO_PROPRIA = 0 WHERE ID_NOTA_FISCAL = :N",
       {{"N", recebida}});
  dialogos.Modal("F_eDoc", Fecha);
  EXPECT_EQ(j->gerenciarNFe(static_cast<int>(recebida)).id_nota, recebida);
  EXPECT_EQ(Pedidos("nfe/status"), 0);  // 5860 asks no service status
}

TEST_F(JanelaEdocTest, TheChooserGivesTheServerWindowOnlyForM) {
  IImplementsEdoc* g = nullptr;
  RetornaGerenciadorEdoc(0, g, 1);
  auto* janela = dynamic_cast<TF_eDoc*>(g);
  ASSERT_NE(janela, nullptr);
  EXPECT_EQ(janela->Owner(), Application);
  EXPECT_EQ(F_eDoc, janela);
  janelas.push_back(janela);
  // Any other selector, or none, gives the in-process window; the server window's instance
  // variable keeps naming the server window.
  for (const char* mensageiro : {"m", " M", ""}) {
    Exec("UPDATE ZELTA_NFE.PARAMETROS SET MENSAGEIRO = :M WHERE CODIGO_EMPRESA = 1",
         {{"M", *mensageiro ? rtl::Variant(mensageiro) : rtl::Variant()}});
    IImplementsEdoc* outro = nullptr;
    RetornaGerenciadorEdoc(0, outro, 1);
    auto* nativo = dynamic_cast<TF_eDoc_Nativo*>(outro);
    ASSERT_NE(nativo, nullptr) << mensageiro;
    janelas.push_back(nativo);
    EXPECT_EQ(F_eDoc, janela);
  }
  IImplementsEdoc* semLinha = nullptr;
  RetornaGerenciadorEdoc(0, semLinha, 5);  // company 5 has no row
  ASSERT_NE(dynamic_cast<TF_eDoc_Nativo*>(semLinha), nullptr);
  janelas.push_back(dynamic_cast<TF_eDoc*>(semLinha));
  EXPECT_EQ(RetornaMensageiro(5), "");
  F_eDoc_Nativo = nullptr;
}

TEST_F(JanelaEdocTest, AnImportedAddressedDocumentShowsOnlyItsPrintAndXml) {
  const std::int64_t nota = PrimeiraNota();
  Exec("UPDATE ZELTA_NFE.NOTA_FISCAL SET CHAVE_ACESSO = 'K1' WHERE ID_NOTA_FISCAL = :N",
       {{"N", nota}});
  Exec(
      "INSERT INTO ZELTA_FIS.MDE_CONSULTARETORNO (ID_MDECONSULTARETORNO, CODIGO_EMPRESA, CHAVE,"
      " ESPECIE, IMPORTADA, NOTA_ENTRADA) VALUES (1, 1, 'K1', 'cte', 1, 8877)");
  auto* j = Janela();
  j->fncSetIdentificador(kIdentificadorNotaEntrada);
  dialogos.Modal("F_eDoc", [&](TForm& f) {
    EXPECT_EQ(AbasVisiveis(j), std::vector<std::string>{"TabSheetDFe"});
    EXPECT_EQ(j->TabSheetDFe->Caption(), " CTe ");
    EXPECT_EQ(j->LblDanfeDacte->Caption(), "DACTE");
    EXPECT_FALSE(j->GroupBoxEdoc->Visible());
    EXPECT_FALSE(j->comboModo->Enabled());
    for (TSpeedButton* b : {j->btnImprime, j->btnPreview, j->btnExporta}) EXPECT_TRUE(b->Visible());
    for (TSpeedButton* b : {j->btnEnvia, j->btnResolve, j->btnCancela, j->btnReenvia})
      EXPECT_FALSE(b->Visible());
    EXPECT_EQ(j->btnExporta->Left(), 169);
    EXPECT_EQ(j->Height(), 531);
    testsupport::Screenshot(f, "edoc_dfe");
    Fecha(f);
  });
  j->gerenciarNFe(static_cast<int>(nota));
}

TEST_F(JanelaEdocTest, ACattlePurchaseOrderListsItsSettlementInvoicesWithItsBlocks) {
  // The producer's and the company's entry invoices of one order; its slaughter tally closed
  // and collection guides asked for and given.
  const std::int64_t notas[] = {PrimeiraNota(), PrimeiraNota() + 1};
  int i = 0;
  for (const char* tipo : {"F", "P"}) {
    Exec(
        "UPDATE ZELTA_NFE.NOTA_FISCAL SET TIPO_DOCUMENTO = 0, SEQUENCIAL_NOTA = :S, ORIGEM = 'FE'"
        " WHERE ID_NOTA_FISCAL = :N",
        {{"S", 9000 + i}, {"N", notas[i]}});
    Exec("INSERT INTO ZELTA_PEC.ACERTO_NOTA_FISCAL VALUES (:I, 70, :S, :T)",
         {{"I", i + 1}, {"S", 9000 + i}, {"T", tipo}});
    ++i;
  }
  Exec("INSERT INTO ZELTA_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO) VALUES (70, 33)");
  Exec("INSERT INTO ZELTA_PEC.LOTE_ABATE (ID_LOTE_ABATE, DATA) VALUES (5, :D)",
       {{"D", rtl::EncodeDate(2026, 3, 2)}});
  Exec("INSERT INTO ZELTA_PEC.ACERTO_LOTE VALUES (1, 70, 5)");
  Exec("INSERT INTO ZELTA_PCP.SIGSIF_APURACAO_ABATE VALUES (1, :D, :D, 'F')",
       {{"D", rtl::EncodeDate(2026, 3, 2)}});
  Exec("INSERT INTO ZELTA_PCP.SIGSIF_APURACAO_ABATE_LOTE VALUES (1, 1, 5)");
  Exec("INSERT INTO ZELTA_PEC.PARAMETRO_ORDEM_COMPRA_GADO VALUES (1, 1)");
  Exec("INSERT INTO ZELTA_PEC.ORDEM_COMPRA_GUIA_REC_ICMS VALUES (1, 33, 'GR-1')");
  auto* j = Janela();
  dialogos.Modal("F_eDoc", [&](TForm& f) {
    EXPECT_EQ(AbasVisiveis(j), std::vector<std::string>{"TabSheetOrdemCompra"});
    EXPECT_EQ(j->Q_OrdemCompra->RecordCount(), 2);
    EXPECT_FALSE(j->cxGridDBTOrdemCompra->GetColumnByFieldName("ID_NOTA_FISCAL")->Visible());
    EXPECT_FALSE(j->btnComprovante->Visible());
    EXPECT_TRUE(j->V_ValidaSigSifApuracaoFechamentoAbate);
    EXPECT_TRUE(j->V_ExistGuiaRecolhimento);
    Fecha(f);
  });
  j->gerenciarOrdemCompra(33);
  EXPECT_FALSE(j->V_ValidaSigSifApuracaoFechamentoAbate);
  EXPECT_FALSE(j->V_ExistGuiaRecolhimento);
  // The settlement's own invoice knows its order's guides while it is shown.
  auto* k = Janela();
  dialogos.Modal("F_eDoc", [&](TForm& f) {
    EXPECT_TRUE(k->V_ExistGuiaRecolhimento);
    Fecha(f);
  });
  k->gerenciarNFe(static_cast<int>(notas[0]));
  EXPECT_FALSE(k->V_ExistGuiaRecolhimento);
}

TEST_F(JanelaEdocTest, ThePrintingPreferenceIsKeptPerUser) {
  PoeNaChave(14, {RomaneiosComNotas()[0]});
  auto abre = [&](const std::function<void(TF_eDoc*)>& passo) {
    auto* j = Janela();
    dialogos.Modal("F_eDoc", [&](TForm& f) {
      passo(j);
      Fecha(f);
    });
    PoeNaChave(14, {RomaneiosComNotas()[0]});
    j->gerenciarRomaneio();
  };
  abre([&](TF_eDoc* j) {
    EXPECT_FALSE(j->CheckUtilizaImpressaoEdoc->Checked());
    EXPECT_FALSE(j->ComboBoxImpressoras->Visible());
    UserClick(j->CheckUtilizaImpressaoEdoc);
    EXPECT_TRUE(j->ComboBoxImpressoras->Visible());
    // The blank piece between two ";" gives no entry.
    EXPECT_EQ(j->ComboBoxImpressoras->Items()->ToList().Text(), "Expedição\nFaturamento\n");
    EXPECT_EQ(j->ComboBoxImpressoras->Text(), "Expedição");
    EXPECT_EQ(j->impressoraSelecionada(), "");  // the first entry is the server's default
    j->ComboBoxImpressoras->UserSelect(1);
    EXPECT_EQ(j->impressoraSelecionada(), "Faturamento");
  });
  EXPECT_EQ(
      Scalar("SELECT UTILIZA_IMPRESSAO_EDOC || '/' || IMPRESSORA FROM ZELTA.USUARIO_PREFERENCIAS")
          .AsString(),
      "1/Faturamento");
  abre([&](TF_eDoc* j) {
    EXPECT_TRUE(j->CheckUtilizaImpressaoEdoc->Checked());
    EXPECT_EQ(j->ComboBoxImpressoras->Text(), "Faturamento");
    UserClick(j->CheckUtilizaImpressaoEdoc);
  });
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA.USUARIO_PREFERENCIAS").AsInteger(), 1);
  EXPECT_EQ(Scalar("SELECT UTILIZA_IMPRESSAO_EDOC || '/' || NVL(IMPRESSORA, '-')"
                   " FROM ZELTA.USUARIO_PREFERENCIAS")
                .AsString(),
            "0/-");
}

TEST_F(JanelaEdocTest, MissingServerSettingsAreShownAndTheWindowStillOpensWithoutControl) {
  Exec("UPDATE ZELTA_NFE.PARAMETROS SET EDOC_SENHA = NULL");
  PoeNaChave(14, {RomaneiosComNotas()[0]});
  auto* j = Janela();
  dialogos.Expect(DialogKind::MessageBox, mrOk,
                  "Ocorreu um erro ao configurar os Parâmetros do eDoc. Segue abaixo o erro "
                  "retornado.\rAtenção! Senha não configurada!");
  dialogos.Modal("F_eDoc", [&](TForm& f) {
    EXPECT_EQ(dialogos.Shown().front().caption, "Gerenciador e-Doc");
    EXPECT_EQ(dialogos.Shown().front().type, mtError);
    EXPECT_TRUE(j->FSemControle);
    EXPECT_TRUE(j->pnlStatusComunicacaoManager->Visible());
    Fecha(f);
  });
  j->gerenciarRomaneio();
  EXPECT_TRUE(manager.Pedidos().empty());
}

TEST_F(JanelaEdocTest, OperationsNotYetBuiltSaySoAndTheSendChoosesByTab) {
  const auto romaneios = RomaneiosComNotas();
  PoeNaChave(14, {romaneios[0], romaneios[1]});
  auto* j = Janela();
  dialogos.Modal("F_eDoc", [&](TForm& f) {
    dialogos.Expect(DialogKind::MessageDlg, mrOk,
                    "Atenção! Somente é permitido resolver NFe em Processamento!");
    UserClick(j->btnResolve);
    EXPECT_EQ(NaChave(1), 2);  // the load tab's ticked invoices were chosen first
    // The certificates button is built: no hint of a missing function.
    EXPECT_NE(j->BtnCertificados->Hint(), kFuncaoIndisponivel);
    // Enabling the operations together leaves them disabled.
    j->habilitarBotoes(true, true);
    EXPECT_TRUE(j->btnEnvia->Enabled());
    EXPECT_TRUE(j->btnDocumentos->Enabled());
    EXPECT_TRUE(j->btnComprovante->Enabled());
    EXPECT_TRUE(j->btnTermoCompromisso->Enabled());
    EXPECT_TRUE(j->BtnCertificados->Enabled());
    j->exibirLog("Passo", clBlack);
    Fecha(f);
  });
  j->gerenciarRomaneio();
  EXPECT_EQ(j->RichProgresso->Lines()->Count(), 0);  // closing clears the progress
  // The interface's slots of the other kinds.
  IImplementsEdoc* g = j;
  PoeNaChave(16, {});
  dialogos.Expect(DialogKind::MessageDlg, mrOk,
                  "Nenhum documento eletrônico (Próprio) a ser gerenciado");
  g->gerenciarMDFe();
  EXPECT_EQ(g->selecionarCTe(), j->Q_CTeSelecionado);
  g->fncSetEmitenteCTe(12);
  g->parametroControleDataFaturamento(1, "16/03/2026", 1);
  EXPECT_EQ(j->vParametroDataFaturamento, 1);
  EXPECT_EQ(j->vDataFaturamento, "16/03/2026");
  EXPECT_EQ(j->vCodigoEmpresa, 1);
  // A window used without that call runs with the control off.
  EXPECT_EQ(Janela()->vParametroDataFaturamento, 0);
}

}  // namespace
