// Freight bills for a billed load: the generation window's manual and automatic layouts, its
// remarks and the call of the database's generation, and the billed-invoice list's button that
// opens it or the options of a load that has bills ("Editar CTRC").
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "billing/run/U_Nota_Faturada.h"
#include "freight/FretesCTRC.h"
#include "freight/U_GerarFrete.h"
#include "freight/U_Nota_Faturada_CTRC.h"
#include "platform/vcl/Simulate.h"
#include "tests/freight/FretesFixture.h"
#include "tests/support/Screenshot.h"

namespace {

using testsupport::ScriptedDialogs;

class GerarFrete : public FretesTest {
 protected:
  // Typed over what the field holds, then left with Tab.
  static void Digita(vcl::TCustomEdit* e, const std::string& texto) {
    vcl::UserReplaceText(e, texto);
    vcl::UserKey(e, vcl::VK_TAB);
  }
  GerarFrete() {
    romaneio = hostdb::NextVal(db(), "ZELTA_VEN.SQ_ROMANEIO");
    Exec("INSERT INTO ZELTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, SITUACAO,"
         " FRETE, MARCA_VEICULO, PLACA_VEICULO, UF_PLACA, SEQUENCIAL_TRANSPORTADORA)"
         " VALUES (:R, 1, :D, 'F', 'E', 'SCANIA', 'IAB1C23', 'RS', 9501)",
         {{"R", romaneio}, {"D", rtl::TDateTime(hoje - 1)}});
    Exec("INSERT INTO ZELTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL,"
         " ACEITA_OBS_SUBCONTRATO) VALUES (9501, 'Rodoviário Serra Ltda', 1)");
    Exec("INSERT INTO ZELTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL,"
         " ACEITA_OBS_SUBCONTRATO) VALUES (9502, 'Transportes Sem Sub', 0)");
    // The load's client is the test's recipient in São Paulo.
    const long long cliente = 9902;
    Exec(
        "INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, CGC,"
        " INSCRICAO_ESTADUAL, ENDERECO, NUMERO, CIDADE, UF, ATIVO, TIPO_PESSOA)"
        " SELECT :C, ID_ENTIDADE, NOME, CPF_CNPJ, RG_INSCRICAO, ENDERECO, NUMERO, CIDADE, UF, 1,"
        " 'J' FROM ZELTA_VEN.ENTIDADE WHERE ID_ENTIDADE = 9002",
        {{"C", cliente}});
    const long long produto = Scalar("SELECT MIN(SEQUENCIAL_PRODUTO) FROM ZELTA_VEN.PRODUTO").AsInteger();
    struct Pedido {
      double valorFrete, pesoItem, pesoNota, qtde;
    };
    for (const Pedido& p : {Pedido{150, 1000, 980.5, 40}, Pedido{90, 500, 490.25, 20}}) {
      const long long pedido = hostdb::NextVal(db(), "ZELTA_VEN.SQ_PEDIDO");
      Exec("INSERT INTO ZELTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, NUMERO_PEDIDO,"
           " DATA_EMISSAO, CODIGO_CLIENTE, SITUACAO, SEQUENCIAL_ROMANEIO, VALOR_FRETE)"
           " VALUES (:P, 1, :P, :D, :C, 'F', :R, :V)",
           {{"P", pedido},
            {"D", rtl::TDateTime(hoje - 2)},
            {"C", cliente},
            {"R", romaneio},
            {"V", p.valorFrete}});
      Exec("INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
           " SEQUENCIAL_PRODUTO, QUANTIDADE, QUANTIDADE_FATURAR, QUANTIDADE_PESO)"
           " VALUES (ZELTA_VEN.SQ_ITEM_PEDIDO.NEXTVAL, :P, :PROD, 1, 0, :PESO)",
           {{"P", pedido}, {"PROD", produto}, {"PESO", p.pesoItem}});
      const long long nota = hostdb::NextVal(db(), "ZELTA_MAT.SQ_NOTA_SAIDA");
      Exec("INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA,"
           " SITUACAO, SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO, CODIGO_CLIENTE, DATA_SAIDA,"
           " PESO_BRUTO, VALOR_TOTAL) VALUES (:N, 1, :N, 'I', :P, :R, :C, :D, :PB, 1000)",
           {{"N", nota},
            {"P", pedido},
            {"R", romaneio},
            {"C", cliente},
            {"D", rtl::TDateTime(hoje - 1)},
            {"PB", p.pesoNota}});
      Exec("INSERT INTO ZELTA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA,"
           " SEQUENCIAL_PRODUTO, QUANTIDADE, PESO) VALUES (ZELTA_VEN.SQ_ITEM_SAIDA_PRODUTO.NEXTVAL, :N, :PROD, :Q, :PESO)",
           {{"N", nota}, {"PROD", produto}, {"Q", p.qtde}, {"PESO", p.pesoNota}});
      TNotaFrete n;
      n.sequencial_nota_saida = rtl::Variant(nota);
      n.sequencial_pedido = rtl::Variant(pedido);
      carga.notas.push_back(std::move(n));
    }
    carga.sequencial_romaneio = romaneio;
    carga.frete = "E";
    carga.codigo_empresa = 1;
    db().StoredCode().OnCall = [this](const data::StoredCall& c) {
      if (c.Routine() == "ZELTA_PEC.PKG_FRETE_CTRC.GERAR_FRETE")
        for (const auto& a : c.Args()) parametros.push_back(a.Value);
    };
  }
  ~GerarFrete() override {
    db().StoredCode().OnCall = nullptr;
    if (janela) janela->Free();
  }
  TF_GerarFrete* Abre() {
    janela = vcl::Create<TF_GerarFrete>(nullptr, carga);
    janela->Show();
    return janela;
  }
  std::vector<double> Numeros() const {
    std::vector<double> r;
    for (const rtl::Variant& v : parametros) r.push_back(v.IsNull() || v.Type() == rtl::VarType::Text ? -1 : v.AsFloat());
    return r;
  }

  long long romaneio = 0;
  TCargaFrete carga;
  TF_GerarFrete* janela = nullptr;
  std::vector<rtl::Variant> parametros;
};

TEST_F(GerarFrete, TheLayoutsTakeTheWeightsFromTheInvoicesOrFromTheOrders) {
  struct Caso {
    int automatico;
    double pesoNotas, considerar, valor, itens;
    bool manual;
  };
  const Caso casos[] = {
      {0, 1470.75, 1470.75, 0, 60, true},
      // each order's freight counted once, gross weight from its items
      {1, 1500, 1500, 240, 60, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.automatico);
    Exec("UPDATE ZELTA_VEN.PARAMETROS SET CALCULA_FRETE_AUTOMATICO = :A WHERE CODIGO_EMPRESA = 1",
         {{"A", c.automatico}});
    if (janela) janela->Free();
    Abre();
    EXPECT_DOUBLE_EQ(static_cast<double>(janela->NumEdit4->Value()), c.pesoNotas);
    EXPECT_DOUBLE_EQ(static_cast<double>(janela->NumEdit5->Value()), c.considerar);
    EXPECT_DOUBLE_EQ(static_cast<double>(janela->NumEdit6->Value()), c.valor);
    EXPECT_DOUBLE_EQ(static_cast<double>(janela->NumEdit7->Value()), c.itens);
    EXPECT_EQ(janela->GroupBox3->Visible(), c.manual);
    EXPECT_EQ(janela->GroupBox4->Visible(), !c.manual);
    EXPECT_EQ(janela->ClientHeight(), 536 - (c.manual ? janela->GroupBox4 : janela->GroupBox3)->Height());
    EXPECT_EQ(janela->AdrockRadioGroup1->ItemIndex(), 0);  // the load's freight is "E"
    testsupport::Screenshot(*janela, c.manual ? "gerar_frete_manual" : "gerar_frete_automatico");
    if (!c.manual) {
      EXPECT_EQ(janela->Edit1->Text(), "9501");
      EXPECT_EQ(janela->Label16->Caption(), "Rodoviário Serra Ltda");
    }
    // Generating: the price is not passed in the automatic layout, the freight type always is.
    // The sender is the company's own entity, fixed by the window.
    ASSERT_FALSE(janela->NumEdit1->Enabled());
    const double remetente = static_cast<double>(janela->NumEdit1->Value());
    for (auto [e, texto] : {std::pair<vcl::TCustomEdit*, const char*>{janela->NumEdit2, "801"},
                            {janela->NumEdit3, "701"},
                            {janela->NumEdit9, "702"},
                            {janela->Edit1, "9501"}})
      if (e->CanFocus()) Digita(e, texto);  // the fields of the layout shown
    janela->cxRadioGroup1->UserSelect(c.manual ? 0 : 2);
    vcl::UserReplaceText(janela->Memo1, "Carga paletizada");
    parametros.clear();
    ScriptedDialogs dialogos;
    bool listou = false;
    dialogos.Modal("F_Fretes_CTRC", [&](vcl::TForm& f) {
      auto& l = static_cast<TF_Fretes_CTRC_Lista&>(f);
      // The two bills generated, beside the demo's own bills of the day.
      int novos = 0;
      for (int i = 0; i < l.Q_Fretes->RecordCount(); ++i) {
        data::TRowPeek linha(*l.Q_Fretes, i);
        if (l.Q_Fretes->FieldByName("ID_FRETE_CTRC")->AsInteger() > ultimoDemo) ++novos;
      }
      listou = novos == 2;
      vcl::UserCloseWindow(&f);
    });
    vcl::UserClick(janela->SpeedButton1);
    EXPECT_TRUE(listou);
    ASSERT_EQ(parametros.size(), 11u);
    const std::vector<double> n = Numeros();
    EXPECT_EQ(n[0], romaneio);
    EXPECT_EQ(n[1], remetente);
    EXPECT_EQ(n[2], c.manual ? 801 : 0);
    EXPECT_EQ(n[3], c.manual ? 701 : 702);
    EXPECT_EQ(n[4], 0);
    EXPECT_EQ(parametros[5].AsString(), "Carga paletizada");
    EXPECT_EQ(n[6], 9501);
    EXPECT_DOUBLE_EQ(n[7], c.considerar);
    EXPECT_DOUBLE_EQ(n[9], c.pesoNotas);
    EXPECT_EQ(n[10], c.manual ? 1 : 3);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 1"), 2);
    // The load's bills undone: the next layout generates them anew.
    ApagaMeusFretes();
  }
}

TEST_F(GerarFrete, TheSenderIsFixedForACompanyWithItsOwnEntity) {
  // First a company without an entity of its own: the demo's, the emitter of its own CT-e, is
  // set aside.
  Exec(
      "UPDATE ZELTA_VEN.ENTIDADE SET CPF_CNPJ = NULL WHERE CPF_CNPJ ="
      " (SELECT CNPJ FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1)");
  Abre();
  EXPECT_TRUE(janela->NumEdit1->Enabled());
  EXPECT_EQ(janela->NumEdit1->Value(), 0);
  janela->Free();
  janela = nullptr;
  Exec("INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, NOME, CPF_CNPJ) SELECT 9010, RAZAO_SOCIAL, CNPJ"
       " FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1");
  Abre();
  EXPECT_EQ(janela->NumEdit1->Value(), 9010);
  EXPECT_FALSE(janela->NumEdit1->Enabled());
  EXPECT_FALSE(janela->b_Entidade_Remetente->Enabled());
  EXPECT_EQ(janela->Label1->Caption(), Texto("SELECT RAZAO_SOCIAL FROM ZELTA_FIS.EMPRESA WHERE"
                                             " CODIGO_EMPRESA = 1"));
}

TEST_F(GerarFrete, RemarksAndTheCarrierCheckedBeforeAnythingIsWritten) {
  Abre();
  Digita(janela->Edit1, "9501");
  vcl::UserClick(janela->SpeedButton2);
  vcl::UserClick(janela->SpeedButton2);
  const std::string frase =
      "TRANSPORTE SUBCONTRATADO COM Rodoviário Serra Ltda, PROPRIETARIA DO VEICULO MARCA SCANIA,"
      " PLACA IAB1C23, UF RS";
  EXPECT_EQ(janela->Memo1->Text(), frase + frase);
  vcl::UserClick(janela->B_InsereObservacao);
  EXPECT_EQ(janela->Memo1->Text(), kObservacaoDemo);
  {
    ScriptedDialogs dialogos;
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "Observação não permitida para esta Transportadora! ");
    vcl::UserReplaceText(janela->Edit1, "9502");
    vcl::UserClick(janela->SpeedButton2);
  }
  {
    ScriptedDialogs dialogos;
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, "Código preço frete inválido!");
    Digita(janela->NumEdit2, "999");
    EXPECT_EQ(janela->ActiveControl(), janela->NumEdit2);
    Digita(janela->NumEdit2, "0");
  }
  for (const char* transportadora : {"", "abc", "12.5", "777"}) {
    SCOPED_TRACE(transportadora);
    Exec("DELETE FROM ZELTA.CLAUSULA_IN");
    ScriptedDialogs dialogos;
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, "transportadora cadastrada");
    vcl::UserReplaceText(janela->Edit1, transportadora);
    vcl::UserClick(janela->SpeedButton1);
    EXPECT_TRUE(parametros.empty());
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA.CLAUSULA_IN"), 0);
  }
  EXPECT_DOUBLE_EQ(janela->Truncar(12.345, 2), 12.34);
  EXPECT_DOUBLE_EQ(janela->Truncar(-3.675, 2), -3.68);
}

TEST_F(GerarFrete, TheBilledInvoiceListGeneratesAndThenEditsTheLoadsBills) {
  auto* notas = vcl::Create<TF_Nota_Faturada_Lista>(nullptr);
  struct Libera {
    TF_Nota_Faturada_Lista* l;
    ~Libera() { l->Free(); }
  } libera{notas};
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET EXPORTACAO_FRETE = 1");
  notas->FonteCarga = [this] {
    TCargaNotas c;
    c.sequencial_romaneio = romaneio;
    c.codigo_empresa = 1;
    c.empresa_escolhida = 1;
    return c;
  };
  notas->Show();
  ASSERT_EQ(notas->b_Exportacao_Frete->Caption(), "Gerar CTRC");
  EXPECT_TRUE(notas->b_Exportacao_Frete->Enabled());
  {
    ScriptedDialogs dialogos;
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "ATENÇÃO: É necessário selecionar a(s) nota(s) !");
    vcl::UserClick(notas->b_Exportacao_Frete);
  }
  // Every invoice of the load marked: Ctrl and a click on each line.
  ASSERT_GT(notas->DBGrid1->RowCount(), 0);
  for (int linha = 0; linha < notas->DBGrid1->RowCount(); ++linha)
    notas->DBGrid1->UserClickCell(linha, 0, vcl::ssCtrl);
  {
    ScriptedDialogs dialogos;
    dialogos.Modal("F_GerarFrete", [](vcl::TForm& f) {
      auto& g = static_cast<TF_GerarFrete&>(f);
      // The sender is the company's own entity, fixed by the window.
      EXPECT_FALSE(g.NumEdit1->Enabled());
      Digita(g.NumEdit3, "701");
      Digita(g.Edit1, "9501");
      vcl::UserClick(g.SpeedButton1);
    });
    dialogos.Modal("F_Fretes_CTRC", [](vcl::TForm& f) { vcl::UserCloseWindow(&f); });
    vcl::UserClick(notas->b_Exportacao_Frete);
  }
  EXPECT_EQ(MeusFretes(), 2);
  EXPECT_EQ(notas->b_Exportacao_Frete->Caption(), "CTRC");
  // Bills of different days: the list starts at the earliest.
  Exec("UPDATE ZELTA_PEC.FRETE_CTRC SET DATA_EMISSAO = :D WHERE ID_FRETE_CTRC ="
       " (SELECT MAX(ID_FRETE_CTRC) FROM ZELTA_PEC.FRETE_CTRC)",
       {{"D", rtl::TDateTime(hoje - 4)}});
  Frete({.numero = 900});  // a bill of another load is not listed
  ScriptedDialogs dialogos;
  dialogos.Modal("F_Nota_Faturada_CTRC", [](vcl::TForm& f) {
    auto& o = static_cast<TF_Nota_Faturada_CTRC&>(f);
    EXPECT_EQ(o.cxRadioGroup1->ItemIndex(), 0);
    testsupport::Screenshot(o, "nota_faturada_ctrc");
    vcl::UserClick(o.SpeedButton2);
  });
  dialogos.Modal("F_Fretes_CTRC", [&](vcl::TForm& f) {
    auto& l = static_cast<TF_Fretes_CTRC_Lista&>(f);
    EXPECT_EQ(l.Q_Fretes->RecordCount(), 2);
    EXPECT_DOUBLE_EQ(l.AdrockDateTimeEdit1->Date().Value, (hoje - 4).Value);
    EXPECT_DOUBLE_EQ(l.AdrockDateTimeEdit2->Date().Value, hoje.Value);
    EXPECT_TRUE(l.cbPendentes->Checked() && l.cbImpressos->Checked() && l.cbCancelados->Checked());
    EXPECT_EQ(l.Empresa().AsInteger(), 1);
    vcl::UserCloseWindow(&f);
  });
  vcl::UserClick(notas->b_Exportacao_Frete);
  EXPECT_EQ(notas->b_Exportacao_Frete->Caption(), "CTRC");
}

}  // namespace
