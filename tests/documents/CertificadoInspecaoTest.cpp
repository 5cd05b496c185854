// The certificate and transit-permit dialog: its parameters, the page of each configured
// layout, the binding of the printout by exact name, and what the printouts call.
#include <gtest/gtest.h>

#include "documents/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/Mensagens.h"
#include "hostdb/StandIns.h"
#include "platform/print/TextPage.h"
#include "platform/vcl/Simulate.h"
#include "tests/edoc/Gabarito.h"
#include "tests/support/ExportacaoTeste.h"
#include "tests/support/HostDatabase.h"
#include "tests/support/Screenshot.h"
#include "tests/support/ScriptedResponder.h"

using namespace vcl;

namespace {

using TDialogo = TF_Rel_Nota_Avulsa_Certificado_Inspecao;

struct TGeometriaVista {
  int linhas = 0, colunas = 0, lpp = -1, fonte = -1;
  bool operator==(const TGeometriaVista&) const = default;
};
TGeometriaVista g_vista;
int g_chamadas = 0;
// What a printout sees of the dialog it is handed.
void Printout(TDialogo** dialogo) {
  ++g_chamadas;
  const print::TRDprint& p = (*dialogo)->RDprint1;
  g_vista = {p.TamanhoQteLinhas, p.TamanhoQteColunas, static_cast<int>(p.TamanhoQteLPP),
             static_cast<int>(p.FonteTamanhoPadrao)};
}

class CertificadoInspecaoTest : public testsupport::DemoDatabaseTest {
 protected:
  CertificadoInspecaoTest() {
    SetDatabase1(&db());
    Exec("INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, CIDADE, UF, ENDERECO, NUMERO)"
         " VALUES (95001, 'MERCADO BOM PRECO LTDA', 'PORTO ALEGRE', 'RS', 'AV. SERTORIO', '100')");
    Exec("UPDATE ZELTA_FIS.EMPRESA SET SIF = '1234', ESTABELECIMENTO_ORIGEM = 'FRIGORIFICO VALE'"
         " WHERE CODIGO_EMPRESA = 1");
    Produto(95001, "CERT-1", "Carne bovina resfriada", 1);
    Produto(95002, "CERT-2", "Farinha de osso", 0);
    Exec("INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA,"
         " SITUACAO, CODIGO_CLIENTE, DATA_EMISSAO) VALUES (95001, 1, 777, 'I', 95001, :D)",
         {{"D", rtl::EncodeDate(2026, 3, 16)}});
    Item(1, "CERT-1", 10, 250.5);
    dialogo = vcl::Create<TDialogo>(nullptr);
    F_Rel_Nota_Avulsa_Certificado_Inspecao = dialogo;
    dialogo->NotaSaida = 95001;
    dialogo->NumeroNota = 777;
    dialogo->CodigoEmpresa = 1;
    dialogo->CidadeSelecao = "LAJEADO";
    dialogo->NomeEmpresaSelecao = "FRIGORIFICO VALE DO TAQUARI";
    g_vista = {};
    g_chamadas = 0;
    antigo_ = print::SetTextPrinterOutput([](const print::TTextPrintJob&) {});
    mensagens_ = SetMostraMensagem(MostraMensagemEmDialogo);
  }
  ~CertificadoInspecaoTest() override {
    print::SetTextPrinterOutput(antigo_);
    SetMostraMensagem(mensagens_);
    dialogo->Free();
    SetDatabase1(nullptr);
  }
  std::int64_t Exec(const std::string& sql, hostdb::Binds binds = {}) {
    return hostdb::Exec(db(), sql, binds);
  }
  void Produto(int seq, const std::string& codigo, const std::string& nome, int comestivel) {
    Exec("INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO,"
         " DESCRICAO_CERTIFICADO, COMESTIVEL, ESPECIE_VOLUME) VALUES (:S, :C, :D, :D, :E, 'CAIXA')",
         {{"S", seq}, {"C", codigo}, {"D", nome}, {"E", comestivel}});
  }
  void Item(int seq, const std::string& produto, double quantidade, double peso) {
    Exec("INSERT INTO ZELTA_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO,"
         " SEQUENCIAL_NOTA_SAIDA, CODIGO_PRODUTO, DESCRICAO, QUANTIDADE, PESO,"
         " CODIGO_UNIDADE_MEDIDA) VALUES (:S, 95001, :P, 'item', :Q, :W, 'KG')",
         {{"S", 95000 + seq}, {"P", produto}, {"Q", quantidade}, {"W", peso}});
  }
  void Configura(const std::string& guia, const std::string& certificado,
                 const std::string& calculo = "") {
    Exec("UPDATE ZELTA.CONFIG_ZELTA SET IMPRIME_GUIA_TRANSITO = :G,"
         " IMPRIME_CERTIFICADO_INSPECAO = :C, CALCULO_FATURAMENTO = :F",
         {{"G", guia}, {"C", certificado}, {"F", calculo}});
  }
  // The dialog opened afresh from the invoice, as each print opens it (its show reads the
  // company's parameters).
  void Abre() {
    if (dialogo->Visible()) dialogo->Hide();
    dialogo->Show();
  }
  void Imprime(int tipo) {
    dialogo->rgTipoDocumento->UserSelect(tipo);
    UserClick(dialogo->B_Imprime);
  }

  TDialogo* dialogo = nullptr;
  testsupport::ScriptedDialogs dialogos;

 private:
  print::TTextPrinterOutput antigo_;
  TMostraMensagem mensagens_;
};

constexpr int S = print::Seis, O = print::Oito, F17 = print::S17cpp, F20 = print::S20cpp;

}  // namespace

TEST_F(CertificadoInspecaoTest, ShowsTheCompanysParametersAndTheSifWhenAsked) {
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET SERIE_CERTIFICADO = 'A', GRAUS_CERTIFICADO = '-18',"
       " VIAS_CERTIFICADO = 4, INFORMAR_NUMERO_SIF = NULL WHERE CODIGO_EMPRESA = 1");
  Abre();
  EXPECT_EQ(dialogo->edSerie->Text(), "A");
  EXPECT_EQ(dialogo->edGrau1->Text(), "-18");
  EXPECT_EQ(dialogo->edGrau2->Text(), "GRAUS");
  EXPECT_EQ(static_cast<int>(dialogo->edVias->Value()), 4);
  EXPECT_FALSE(dialogo->EdtSif->Visible());
  EXPECT_FALSE(dialogo->LblSIF->Visible());
  EXPECT_TRUE(dialogo->Q_Verifica_Imprime_Dados->Active());
  EXPECT_FALSE(dialogo->Q_Parametro_Impressao->Active());
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET INFORMAR_NUMERO_SIF = 1 WHERE CODIGO_EMPRESA = 1");
  Abre();
  EXPECT_TRUE(dialogo->EdtSif->Visible());
  EXPECT_EQ(dialogo->EdtSif->Text(), "1234");
  Exec("UPDATE ZELTA_FIS.EMPRESA SET SIF = NULL WHERE CODIGO_EMPRESA = 1");
  Abre();
  EXPECT_TRUE(dialogo->EdtSif->Visible());
  EXPECT_EQ(dialogo->EdtSif->Text(), "");
  dialogo->Show();
  testsupport::Screenshot(*dialogo, "F_Rel_Nota_Avulsa_Certificado_Inspecao");
  dialogo->Hide();
}

TEST_F(CertificadoInspecaoTest, SetsThePageOfTheConfiguredLayoutAndBindsItByExactName) {
  testsupport::ExportacaoDeTeste corvane("ex_impressao_guia_transito_corvane", &Printout);
  testsupport::ExportacaoDeTeste glavin("ex_ImpressaoGuiaTransitoGlavin", &Printout);
  testsupport::ExportacaoDeTeste wendrel("ex_impressao_certificado_sanitario_wendrel", &Printout);
  testsupport::ExportacaoDeTeste outro("ex_impressao_certificado_sanitario_outro", &Printout);
  Abre();
  struct Caso {
    int tipo;
    std::string guia, certificado;
    TGeometriaVista esperada;
    bool liga;
  } casos[] = {
      // Trailing blanks: the same page and the same printout.
      {0, "ex_impressao_guia_transito_corvane   ", "", {57, 155, O, F20}, true},
      // A certificate in no row keeps what the Corvane permit left, with 44 lines.
      {1, "", "ex_impressao_certificado_sanitario_outro", {44, 155, O, F20}, true},
      {1, "", "ex_impressao_certificado_sanitario_wendrel", {64, 160, O, F17}, true},
      // Letter case counts: the older row's name binds nothing; the export's name takes the
      // layout's own page.
      {0, "ex_ImpressaoGuiaTransitoGlavin", "", {48, 149, S, F17}, true},
      {0, "ex_ImpressaoGuiaTransitoglavin", "", {48, 133, S, F17}, false},
      {0, "ex_impressao_guia_transito_marvex_dravim", "", {51, 136, S, F17}, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.guia + c.certificado);
    Configura(c.guia, c.certificado);
    g_chamadas = 0;
    g_vista = {};
    if (!c.liga)
      dialogos.Answer(mrOk);
    Imprime(c.tipo);
    EXPECT_EQ(g_chamadas, c.liga ? 1 : 0);
    if (c.liga) {
      EXPECT_EQ(g_vista, c.esperada);
    } else {
      ASSERT_FALSE(dialogos.Shown().empty());
      EXPECT_NE(dialogos.Shown().back().text.find("Não foi possível executar a impressão da(s) guia(s)"),
                std::string::npos);
      const print::TRDprint& p = dialogo->RDprint1;
      EXPECT_EQ((TGeometriaVista{p.TamanhoQteLinhas, p.TamanhoQteColunas,
                                 static_cast<int>(p.TamanhoQteLPP),
                                 static_cast<int>(p.FonteTamanhoPadrao)}),
                c.esperada);
    }
    EXPECT_FALSE(dialogo->RDprint1.Aberto());
  }
}

TEST_F(CertificadoInspecaoTest, RefusesWithoutAKindOrProductsAndAMixedEdibleInvoice) {
  Abre();
  dialogos.Expect(DialogKind::MessageDlg, mrOk, "Informe o tipo de Documento para imprimir!");
  UserClick(dialogo->B_Imprime);

  dialogo->NotaSaida = 95999;
  dialogos.Expect(DialogKind::MessageDlg, mrOk, "Não há produtos para imprimir!");
  Imprime(0);
  dialogo->NotaSaida = 95001;

  // The edible layout of ZQV Beef takes its page from the edible check.
  testsupport::ExportacaoDeTeste zqv("ex_impressao_guia_transito_zqv_beef", &Printout);
  Configura("ex_impressao_guia_transito_zqv_beef", "");
  Imprime(0);
  EXPECT_EQ(g_vista, (TGeometriaVista{63, 140, O, F17}));
  EXPECT_EQ(dialogo->layout_comestivel, 1);
  EXPECT_EQ(dialogo->VerificaProdutoComestivelNaoComestivel(), 1);
  Item(2, "CERT-2", 1, 5);
  dialogos.Expect(DialogKind::MessageDlg, mrOk, "comestíveis e não comestíveis");
  Imprime(0);
  // The printouts' own check refuses it alike.
  dialogos.Expect(DialogKind::MessageDlg, mrOk, "comestíveis e não comestíveis");
  EXPECT_THROW(ProdutoComestivelNota(95001), rtl::EAbort);
}

TEST_F(CertificadoInspecaoTest, DiversosNeedsBothConsigneeAndDestinationToDiffer) {
  dialogo->Q_Relatorio->ParamByName("NOTA_SAIDA")->SetAsFloat(95001);
  dialogo->Q_Relatorio->Open();
  ASSERT_FALSE(dialogo->Q_Relatorio->IsEmpty());
  EXPECT_EQ(dialogo->Q_Relatorio->FieldByName("NOTAS")->AsString(), "777");
  EXPECT_EQ(dialogo->Q_Relatorio->FieldByName("CONSIGNATARIO")->AsString(), "MERCADO BOM PRECO LTDA");
  EXPECT_EQ(dialogo->Q_Relatorio->FieldByName("DESTINO")->AsString(), "PORTO ALEGRE - RS");
  EXPECT_EQ(dialogo->Q_Relatorio->FieldByName("PONTO_EMBARQUE")->AsString().find(" - "),
            dialogo->Q_Relatorio->FieldByName("CIDADE")->AsString().size());
  struct Caso {
    std::string consignatario, destino;
    bool diversos;
  } casos[] = {{"OUTRO", "OUTRA - SC", true},
               {"MERCADO BOM PRECO LTDA", "OUTRA - SC", false},
               {"OUTRO", "PORTO ALEGRE - RS", false}};
  for (const Caso& c : casos) {
    dialogo->ChecouDiversos = false;
    dialogo->ImprimeDiversos = false;
    dialogo->Consignatario_Ini = c.consignatario;
    dialogo->Destino_Ini = c.destino;
    dialogo->VerificaDiversos();
    EXPECT_EQ(dialogo->ImprimeDiversos, c.diversos) << c.consignatario << " / " << c.destino;
    // A second call never changes the decision.
    dialogo->Consignatario_Ini = "X";
    dialogo->Destino_Ini = "Y";
    dialogo->VerificaDiversos();
    EXPECT_EQ(dialogo->ImprimeDiversos, c.diversos);
  }
  EXPECT_EQ(dialogo->RemoveChar("linha 1\r\nlinha 2\n"), "linha 1  linha 2 ");
}

TEST_F(CertificadoInspecaoTest, TotalsBlocksAgainstGoldenPages) {
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET IMPRIME_DADOS_CERTIFICADO = 1 WHERE CODIGO_EMPRESA = 1");
  for (const char* bloco : {"ImprimeTotaisCertificadoSanitario", "ImprimeTotaisGuiaTransitoZorvel",
                            "ImprimeTotaisGuiaTransitoPandril"})
    Exec("INSERT INTO ZELTA.SIF_BLOCO_CERTIFICADO (BLOCO, SIF) VALUES (:B, '4321')",
         {{"B", std::string(bloco)}});
  Abre();
  dialogo->Q_Relatorio->ParamByName("NOTA_SAIDA")->SetAsFloat(95001);
  dialogo->Q_Relatorio->Open();
  dialogo->edNumeroLacre->SetText("L-558");
  dialogo->edMeioTransporte->SetText("CAMINHAO BAU");
  dialogo->AdrockDateTimeEdit3->SetDateTime(rtl::EncodeDateTime(1899, 12, 30, 14, 5, 0));
  dialogo->Total_Peso = 1250.5;
  dialogo->Total_Quantidade = 42;
  dialogo->Consignatario_Ini = "MERCADO BOM PRECO LTDA";
  dialogo->RDprint1.TamanhoQteLinhas = 64;
  dialogo->RDprint1.TamanhoQteColunas = 160;
  using TBloco = void (TDialogo::*)();
  const std::pair<const char*, TBloco> blocos[] = {
      {"certificado_sanitario", &TDialogo::ImprimeTotaisCertificadoSanitario},
      {"wendrel", &TDialogo::ImprimeTotaisGuiaTransitoWendrel},
      {"guia_zorvel", &TDialogo::ImprimeTotaisGuiaTransitoZorvel},
      {"guia_zorvel_plenar", &TDialogo::ImprimeTotaisGuiaTransitoZorvelPlenar},
      {"guia_pandril", &TDialogo::ImprimeTotaisGuiaTransitoPandril},
  };
  for (const char* calculo : {"METODO_C", "OUTRO"})
    for (const auto& [nome, bloco] : blocos) {
      const std::string arquivo =
          std::string("totais_") + nome + (std::string(calculo) == "METODO_C" ? "_m" : "_o") + ".txt";
      SCOPED_TRACE(arquivo);
      Configura("", "", calculo);
      dialogo->RDprint1.Abrir();
      (dialogo->*bloco)();
      const std::string pagina = print::TextoPagina(dialogo->RDprint1.Paginas().at(0), 1);
      EXPECT_EQ(pagina, Gabarito(arquivo, pagina));
    }
  // "DIVERSOS" in the consignee's and destination's places.
  dialogo->ImprimeDiversos = true;
  Configura("", "", "METODO_C");
  dialogo->RDprint1.Abrir();
  dialogo->ImprimeTotaisCertificadoSanitario();
  const print::TTextPage& p = dialogo->RDprint1.Paginas().at(0);
  EXPECT_NE(p.TextoLinha(27).find("DIVERSOS"), std::string::npos);
  EXPECT_NE(p.TextoLinha(29).find("DIVERSOS"), std::string::npos);
  EXPECT_EQ(p.TextoLinha(27).find("MERCADO"), std::string::npos);
}

TEST_F(CertificadoInspecaoTest, TheOpenerShowsTheDialogOncePerSelectedDocument) {
  data::TQuery selecao(&db());
  selecao.SetSQLText(
      "SELECT 95001 SEQUENCIAL_NOTA, 1 CODIGO_EMPRESA FROM DUAL UNION ALL"
      " SELECT 95001, 1 FROM DUAL");
  selecao.Open();
  std::vector<double> notas;
  for (int i = 0; i < 2; ++i)
    dialogos.Modal("F_Rel_Nota_Avulsa_Certificado_Inspecao", [&](TForm& f) {
      auto& d = dynamic_cast<TDialogo&>(f);
      EXPECT_EQ(F_Rel_Nota_Avulsa_Certificado_Inspecao, &d);
      notas.push_back(d.NumeroNota);
      EXPECT_FALSE(d.CidadeSelecao.empty());
      UserCloseWindow(&f);
    });
  ImprimeCertificadosSelecao(nullptr, selecao);
  EXPECT_EQ(notas, (std::vector<double>{777, 777}));
  F_Rel_Nota_Avulsa_Certificado_Inspecao = dialogo;
}
