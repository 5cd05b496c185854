// The freight-bill detail: freight price and value, totals and ICMS, the CFOP proposal, the
// observations, and the invoices a bill carries with their one model per bill.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "frame/search/U_PesquisaGlobal2.h"
#include "freight/FretesCTRC.h"
#include "platform/vcl/Simulate.h"
#include "freight/U_Frete_CTRC_Nota.h"
#include "freight/U_Fretes_CTRC_Detalhe.h"
#include "tests/finance/Maos.h"
#include "tests/freight/FretesFixture.h"
#include "tests/support/Screenshot.h"

namespace {

using testsupport::ScriptedDialogs;

class FretesDetalhe : public FretesTest {
 protected:
  // Runs `passo` on the detail window of a new bill (or of the bill `id`), then leaves it.
  void NoDetalhe(ScriptedDialogs& dialogos, const std::function<void(TF_Fretes_CTRC_Detalhe&)>& passo,
                 long long id = 0) {
    dialogos.Modal("F_Fretes_CTRC_Detalhe", [&](vcl::TForm& f) {
      auto& d = static_cast<TF_Fretes_CTRC_Detalhe&>(f);
      passo(d);
      if (d.Q_FreteCTRCNota->State() != data::dsBrowse) d.Q_FreteCTRCNota->Cancel();
      if (lista->Q_Fretes->State() != data::dsBrowse) lista->Q_Fretes->Cancel();
      vcl::UserCloseWindow(&f);
    });
    if (id) {
      ClicaFrete(id);
      vcl::UserClick(lista->B_Altera);
    } else {
      vcl::UserClick(lista->B_Novo);
    }
  }
  static double Valor(TF_Fretes_CTRC_Detalhe& d, const char* c) {
    const rtl::Variant v = d.Lista->Q_Fretes->FieldByName(c)->Value();
    return v.IsNull() ? 0 : v.AsFloat();
  }
};

TEST_F(FretesDetalhe, APriceAndAWeightMakeTheFreightValueAndTheTotals) {
  AbreLista();
  ScriptedDialogs dialogos;
  NoDetalhe(dialogos, [&](TF_Fretes_CTRC_Detalhe& d) {
    vcl::UserTypeChars(d.Edit("PESO_FRETE"), "12345");
    vcl::UserTypeChars(d.Edit("ID_PRECO_FRETE"), "801");
    vcl::UserKey(d.Edit("ID_PRECO_FRETE"), vcl::VK_TAB);
    // 12 345 kg at 100.00 per ton; the first price of the window brings no toll.
    EXPECT_DOUBLE_EQ(Valor(d, "VALOR_SUBTOTAL"), 1234.50);
    EXPECT_DOUBLE_EQ(Valor(d, "VALOR_PEDAGIO"), 0);
    EXPECT_EQ(d.rgTIPO_PRECO->ItemIndex(), 0);  // "Carne"
    EXPECT_EQ(d.lbValorTonelada->Caption(), "100,00");
    EXPECT_EQ(d.ActiveControl(), d.Edit("VALOR_SUBTOTAL"));
    // A later change of price does.
    vcl::UserTypeChars(d.Edit("ID_PRECO_FRETE"), "802");
    vcl::UserKey(d.Edit("ID_PRECO_FRETE"), vcl::VK_TAB);
    EXPECT_DOUBLE_EQ(Valor(d, "VALOR_PEDAGIO"), 40);
    EXPECT_DOUBLE_EQ(Valor(d, "VALOR_SUBTOTAL"), 987.60);
    EXPECT_EQ(d.rgTIPO_PRECO->ItemIndex(), 2);  // "Sebo"
    EXPECT_DOUBLE_EQ(Valor(d, "BASE_CALCULO"), 1027.60);
    EXPECT_DOUBLE_EQ(Valor(d, "VALOR_TOTAL"), 1027.60);
    // ICMS leaves the totals as they were.
    vcl::UserTypeChars(d.Edit("ALIQUOTA"), "12");
    vcl::UserKey(d.Edit("ALIQUOTA"), vcl::VK_TAB);
    EXPECT_NEAR(Valor(d, "VALOR_ICMS"), 123.312, 1e-9);
    EXPECT_DOUBLE_EQ(Valor(d, "VALOR_TOTAL"), 1027.60);
    vcl::UserClick(d.Edit("VALOR_TOTAL"));
    EXPECT_DOUBLE_EQ(Valor(d, "VALOR_TOTAL"), 1027.60);
    testsupport::Screenshot(d, "fretes_ctrc_detalhe");
    d.PageControl1->UserSelectTab(d.tsDadosAdicionais);
    testsupport::Screenshot(d, "fretes_ctrc_detalhe_adicionais");
    d.PageControl1->UserSelectTab(d.tsNotaFiscal);
    testsupport::Screenshot(d, "fretes_ctrc_detalhe_notas");
  });
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET ICMS_PAGO_TOMADOR = 1 WHERE CODIGO_EMPRESA = 1");
  AbreLista();
  ScriptedDialogs tomador;
  NoDetalhe(tomador, [&](TF_Fretes_CTRC_Detalhe& d) {
    maos::Digita(d.Edit("VALOR_SUBTOTAL"), "100");
    maos::Digita(d.Edit("VALOR_DESPESAS"), "10");
    vcl::UserTypeChars(d.Edit("VALOR_ICMS"), "13,2");
    // Entering the total adds it up again.
    vcl::UserClick(d.Edit("VALOR_TOTAL"));
    EXPECT_DOUBLE_EQ(Valor(d, "BASE_CALCULO"), 110);
    EXPECT_DOUBLE_EQ(Valor(d, "VALOR_TOTAL"), 123.2);
  });
}

TEST_F(FretesDetalhe, AnUnknownPriceIsRefused) {
  AbreLista();
  ScriptedDialogs dialogos;
  NoDetalhe(dialogos, [&](TF_Fretes_CTRC_Detalhe& d) {
    vcl::UserTypeChars(d.Edit("ID_PRECO_FRETE"), "999");
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, "Código preço frete inválido");
    vcl::UserKey(d.Edit("ID_PRECO_FRETE"), vcl::VK_TAB);
    EXPECT_TRUE(d.Lista->Q_Fretes->FieldByName("ID_PRECO_FRETE")->Value().IsNull());
    EXPECT_EQ(d.ActiveControl()->Name(), "edID_PRECO_FRETE");
  });
}

TEST_F(FretesDetalhe, TheNatureOfCargoProposesTheCfopOfTheTwoStates) {
  struct Caso {
    const char* remetente;     // typed; nullptr: a saved bill's (9001)
    const char* destinatario;  // typed (9003 has no state)
    int quemPaga;              // the button picked; -1: the saved bill's 5, which no button shows
    const char* mensagem;      // nullptr: proposed
  };
  Exec("INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, NOME, UF) VALUES (9003, 'Sem Estado', NULL)");
  const Caso casos[] = {
      {"9003", "9002", 0, "U.F. do Remetente inexistente ou não Informado!"},
      {"9001", "9003", 0, "U.F. do Destinatário inexistente ou não Informado!"},
      {nullptr, nullptr, -1, "Tipo de Frete(Pago/A Pagar) não Informado!"},
      {"9001", "9002", 1, nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensagem ? c.mensagem : "proposto");
    long long salvo = 0;
    if (!c.remetente) {
      salvo = Frete({.numero = 20});
      Exec("UPDATE ZELTA_PEC.FRETE_CTRC SET QUEMPAGA = 5, ID_NATUREZA_CARGA = 702"
           " WHERE ID_FRETE_CTRC = :I",
           {{"I", salvo}});
    }
    AbreLista();
    ScriptedDialogs dialogos;
    NoDetalhe(
        dialogos,
        [&](TF_Fretes_CTRC_Detalhe& d) {
          if (c.remetente) {
            vcl::UserTypeChars(d.Edit("ID_ENTIDADE_REMETENTE"), c.remetente);
            vcl::UserTypeChars(d.Edit("ID_ENTIDADE_DESTINATARIO"), c.destinatario);
            vcl::UserKey(d.Edit("ID_ENTIDADE_DESTINATARIO"), vcl::VK_TAB);
            d.rgQUEMPAGA->UserSelect(c.quemPaga);
          }
          ASSERT_TRUE(d.PageControl1->UserSelectTab(d.tsNotaFiscal));
          vcl::UserTypeChars(d.Edit("ID_NATUREZA_CARGA"), "701");
          if (c.mensagem) {
            dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, c.mensagem);
            vcl::UserKey(d.Edit("ID_NATUREZA_CARGA"), vcl::VK_TAB);
            EXPECT_EQ(d.ActiveControl(), d.Edit("ID_NATUREZA_CARGA"));
            return;
          }
          vcl::UserKey(d.Edit("ID_NATUREZA_CARGA"), vcl::VK_TAB);
          EXPECT_EQ(d.lbNatureza->Caption(), "CARNE BOVINA");
          EXPECT_EQ(Valor(d, "CODIGO_NATUREZA_OPERACAO"), 6353);
        },
        salvo);
  }
  // A nature changed and changed back keeps the last proposal.
  const long long id = Frete({.numero = 30});
  Exec("UPDATE ZELTA_PEC.FRETE_CTRC SET CODIGO_NATUREZA_OPERACAO = 5353 WHERE ID_FRETE_CTRC = :I",
       {{"I", id}});
  AbreLista();
  ScriptedDialogs dialogos;
  NoDetalhe(
      dialogos,
      [&](TF_Fretes_CTRC_Detalhe& d) {
        EXPECT_EQ(Valor(d, "CODIGO_NATUREZA_OPERACAO"), 5353);
        ASSERT_TRUE(d.PageControl1->UserSelectTab(d.tsNotaFiscal));
        maos::Digita(d.Edit("ID_NATUREZA_CARGA"), "702");
        EXPECT_EQ(Valor(d, "CODIGO_NATUREZA_OPERACAO"), 6353);
        ASSERT_TRUE(d.PageControl1->UserSelectTab(d.tsCTRC));
        maos::Digita(d.Edit("CODIGO_NATUREZA_OPERACAO"), "5353");
        ASSERT_TRUE(d.PageControl1->UserSelectTab(d.tsNotaFiscal));
        maos::Digita(d.Edit("ID_NATUREZA_CARGA"), "701");
        EXPECT_EQ(Valor(d, "CODIGO_NATUREZA_OPERACAO"), 5353);
      },
      id);
}

TEST_F(FretesDetalhe, ObservationsTakeTheStandardTextAndTheConservationOfTheGoods) {
  AbreLista();
  ScriptedDialogs dialogos;
  NoDetalhe(dialogos, [&](TF_Fretes_CTRC_Detalhe& d) {
    ASSERT_TRUE(d.PageControl1->UserSelectTab(d.tsDadosAdicionais));
    vcl::UserClick(d.b_ObservacaoPadrao);
    EXPECT_EQ(d.Lista->Q_Fretes->FieldByName("OBSERVACAO")->AsString(), kObservacaoDemo);
    vcl::UserReplaceText(d.edOBSERVACAO, std::string(93, 'x'));
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "Não há espaço suficiente para colar a Observação padrão!!!");
    vcl::UserClick(d.b_ObservacaoPadrao);
    EXPECT_EQ(d.Lista->Q_Fretes->FieldByName("OBSERVACAO")->AsString(), std::string(93, 'x'));
  });
  // The transported invoice has no field on this window: the bill's generator writes it. The
  // company's own invoice gives the conservation text of its goods, frozen before chilled (the
  // demo's products keep as their names say); another issuer's an empty line.
  const long long congelada =
      Scalar(
          "SELECT MIN(N.NOTA_SAIDA) FROM ZELTA_MAT.NOTA_SAIDA N WHERE N.CODIGO_EMPRESA = 1"
          " AND EXISTS (SELECT 1 FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO I"
          " JOIN ZELTA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
          " JOIN ZELTA_VEN.TIPO_CONSERVACAO T ON T.ID_TIPO_CONSERVACAO = P.ID_TIPO_CONSERVACAO"
          " WHERE I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA AND T.DESCRICAO = 'CONGELADO')")
          .AsInteger();
  ASSERT_GT(congelada, 0);
  // The case's own invoices: chilled picanha and frozen ribs, and the picanha alone.
  const auto notaPropria = [this](long long numero, std::vector<const char*> produtos) {
    const long long n = hostdb::NextVal(db(), "ZELTA_MAT.SQ_NOTA_SAIDA");
    Exec(
        "INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA,"
        " SITUACAO) VALUES (:S, 1, :N, 'F')",
        {{"S", n}, {"N", numero}});
    for (const char* produto : produtos)
      Exec(
          "INSERT INTO ZELTA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA,"
          " SEQUENCIAL_PRODUTO, QUANTIDADE) SELECT :I, :S, MIN(SEQUENCIAL_PRODUTO), 10"
          " FROM ZELTA_VEN.PRODUTO WHERE CODIGO_PRODUTO = :P",
          {{"I", hostdb::NextVal(db(), "ZELTA_VEN.SQ_ITEM_SAIDA_PRODUTO")},
           {"S", n},
           {"P", std::string(produto)}});
    return numero;
  };
  const long long mista = notaPropria(987001, {"1001", "1003"});
  const long long resfriada = notaPropria(987002, {"1001"});
  struct Caso {
    long long numero;
    int propria;
    const char* esperado;
  } const casos[] = {
      {congelada, 1, "MANTER CONGELADO DE -25C A -15C "},
      {mista, 1, "MANTER CONGELADO DE -25C A -15C "},
      {resfriada, 1, "MANTER RESFRIADO DE 0C A 5C "},
      {congelada, 0, ""},
  };
  long long anterior = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.numero) + " " + std::to_string(c.propria));
    if (anterior)
      Exec("DELETE FROM ZELTA_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC = :I", {{"I", anterior}});
    const long long id = anterior = Frete({.numero = 60});
    Exec(
        "UPDATE ZELTA_PEC.FRETE_CTRC SET NOTA_SAIDA_TRANSPORTADA = :N, NOTA_PROPRIA = :P"
        " WHERE ID_FRETE_CTRC = :I",
        {{"N", c.numero}, {"P", c.propria}, {"I", id}});
    AbreLista();
    ScriptedDialogs salvo;
    NoDetalhe(
        salvo,
        [&](TF_Fretes_CTRC_Detalhe& d) {
          ASSERT_TRUE(d.PageControl1->UserSelectTab(d.tsDadosAdicionais));
          vcl::UserClick(d.b_CondicoesEspeciais);
          EXPECT_EQ(d.Lista->Q_Fretes->FieldByName("OBSERVACAO")->AsString(), c.esperado);
        },
        id);
  }
}

TEST_F(FretesDetalhe, TheInvoicesOfABillShareOneModel) {
  const long long id = Frete({.numero = 40});
  Exec("INSERT INTO ZELTA_PEC.FRETE_CTRC_NOTA (ID_FRETE_CTRC_NOTA, ID_FRETE_CTRC, MODELO_NF,"
       " NOTA_FISCAL_PROPRIA, NUMERO_DOCUMENTO) VALUES (1, :I, '55', 1, 100)",
       {{"I", id}});
  // The demo's first authorised NF-e of the company's own, to be picked.
  const long long nota =
      Scalar(
          "SELECT MIN(N.SEQUENCIAL_NOTA_SAIDA) FROM ZELTA_MAT.NOTA_SAIDA N"
          "  JOIN ZELTA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL"
          " WHERE N.CODIGO_EMPRESA = 1 AND NF.SITUACAO = 'A' AND NF.CHAVE_ACESSO IS NOT NULL")
          .AsInteger();
  const long long numero =
      Scalar("SELECT NOTA_SAIDA FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :N",
             {{"N", nota}})
          .AsInteger();
  const std::string chave = Texto(
      "SELECT NF.CHAVE_ACESSO FROM ZELTA_NFE.NOTA_FISCAL NF JOIN ZELTA_MAT.NOTA_SAIDA N"
      " ON N.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL WHERE N.SEQUENCIAL_NOTA_SAIDA = :N",
      {{"N", nota}});
  AbreLista();
  ScriptedDialogs dialogos;
  NoDetalhe(
      dialogos,
      [&](TF_Fretes_CTRC_Detalhe& d) {
        EXPECT_EQ(d.Q_FreteCTRCNota->RecordCount(), 1);
        // A second invoice of model 1A is refused when saved.
        dialogos.Modal("F_Frete_CTRC_Nota", [&](vcl::TForm& f) {
          auto& n = static_cast<TF_Frete_CTRC_Nota&>(f);
          data::TQuery& q = *d.Q_FreteCTRCNota;
          EXPECT_EQ(q.FieldByName("MODELO_NF")->AsString(), "55");
          EXPECT_TRUE(n.panelPropria->Visible());
          testsupport::Screenshot(n, "frete_ctrc_nota_nfe");
          dialogos.Modal("", [&](vcl::TForm& pf) {
            auto& p = dynamic_cast<TF_PesquisaGlobal2&>(pf);
            ASSERT_TRUE(ClicaLinha(p.DBGrid1, *p.Query, "Sequencial", rtl::Variant(nota)));
            vcl::UserClick(p.B_OK);
          });
          vcl::UserClick(n.b_nota_saida);
          EXPECT_EQ(q.FieldByName("NUMERO_DOCUMENTO")->AsInteger(), numero);
          EXPECT_EQ(n.Label46->Caption(), chave);
          // The own-invoice box keeps the values; the model clears them.
          vcl::UserClick(n.checkNotaPropria);
          EXPECT_TRUE(n.panelTerceiro->Visible());
          EXPECT_EQ(q.FieldByName("NUMERO_DOCUMENTO")->AsInteger(), numero);
          n.cxRadioEspecie->UserSelect(1);
          EXPECT_TRUE(q.FieldByName("NUMERO_DOCUMENTO")->Value().IsNull());
          EXPECT_TRUE(q.FieldByName("VALOR_TOTAL_NF")->Value().IsNull());
          EXPECT_TRUE(n.panelNF->Visible());
          testsupport::Screenshot(n, "frete_ctrc_nota_1a");
          dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                          "já existe(m) nota(s) cadastras com a espécie NFe!");
          vcl::UserClick(n.B_Grava);
          if (q.State() != data::dsBrowse) q.Cancel();
          vcl::UserCloseWindow(&f);
        });
        ASSERT_TRUE(d.PageControl1->UserSelectTab(d.tsNotaFiscal));
        vcl::UserClick(d.Find<vcl::TButton>("b_IncluiNota"));
        EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_PEC.FRETE_CTRC_NOTA"), 1);
      },
      id);
}

TEST_F(FretesDetalhe, AddingAnInvoiceToABillThatFailsValidationStopsBeforeTheInvoiceWindow) {
  AbreLista();
  ScriptedDialogs dialogos;
  NoDetalhe(dialogos, [&](TF_Fretes_CTRC_Detalhe& d) {
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "O campo Entidade do Remetente não foi informado!");
    ASSERT_TRUE(d.PageControl1->UserSelectTab(d.tsNotaFiscal));
    vcl::UserClick(d.Find<vcl::TButton>("b_IncluiNota"));
    EXPECT_EQ(MeusFretes(), 0);
  });
}

}  // namespace

// Each code field's search, as a clerk uses it: the button (or F3 in the field) shows the search
// dialog, the clerk picks a row, the field takes the chosen column and its exit runs.
TEST_F(FretesDetalhe, TheSearchesFillTheirFieldAndRunItsExit) {
  // The case's parties are clients, a type of the clerk's entity setup in the demo.
  for (int entidade : {9001, 9002})
    Exec(
        "INSERT INTO ZELTA_VEN.RELACIONAMENTO_ENTIDADE (ID_ENTIDADE, ID_TIPO_ENTIDADE)"
        " VALUES (:E, 1)",
        {{"E", entidade}});
  Exec("INSERT INTO ZELTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL)"
       " VALUES (9501, 'Rodoviário Serra Ltda')");
  Exec("INSERT INTO ZELTA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, DESCRICAO, NUMERO_PLACA, UF_PLACA)"
       " VALUES (9701, 'Caminhão Baú Refrigerado', 'IAB1C23', 'RS')");
  Exec(
      "INSERT INTO ZELTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME)"
      " VALUES (4302, 'Ilse Motorista', 'ILSE')");
  struct Caso {
    const char* coluna;
    const char* colunaDialogo;  // the dialog's column the row is found by
    rtl::Variant chave;
    bool porF3;
    std::string esperado;  // the field's text afterwards
    std::function<void(TF_Fretes_CTRC_Detalhe&)> confere;  // what the exit did
  };
  const Caso casos[] = {
      {"ID_ENTIDADE_DESTINATARIO", "Entidade", rtl::Variant(9002), false, "9002",
       [](TF_Fretes_CTRC_Detalhe& d) {
         EXPECT_EQ(d.lbNomeDestinatario->Caption(), "Mercado Paulista S.A.");
         EXPECT_EQ(d.Lista->Q_Fretes->FieldByName("CIDADE_DESTINATARIO")->AsString(),
                   "São Paulo");
       }},
      {"ID_CIDADE_COLETA", "Código", rtl::Variant(9102), true, "9102",
       [](TF_Fretes_CTRC_Detalhe& d) { EXPECT_EQ(d.lbCidadeColeta->Caption(), "São Paulo - SP"); }},
      {"ID_PRECO_FRETE", "Código", rtl::Variant(802), false, "802",
       [](TF_Fretes_CTRC_Detalhe& d) {
         EXPECT_EQ(d.lbPrecoFrete->Caption(), "Caxias do Sul");
         EXPECT_EQ(d.rgTIPO_PRECO->ItemIndex(), 2);  // "Sebo"
       }},
      {"SITUACAO_TRIBUTACAO_ICMS", "Código", rtl::Variant("F20"), true, "F20",
       [](TF_Fretes_CTRC_Detalhe& d) { EXPECT_TRUE(d.Edit("ALIQUOTA_REDUCAO")->Enabled()); }},
      {"TRANSPORTADORA", "Código", rtl::Variant(9501), false, "9501",
       [](TF_Fretes_CTRC_Detalhe& d) {
         EXPECT_EQ(d.Lista->Q_Fretes->FieldByName("RAZAO_SOCIAL_TRANSPORTADORA")->AsString(),
                   "Rodoviário Serra Ltda");
       }},
      {"CODIGO_NATUREZA_OPERACAO", "Código", rtl::Variant(6353), false, "6353", nullptr},
      {"CODIGO_MOTORISTA", "Código", rtl::Variant(4302), true, "4302",
       [](TF_Fretes_CTRC_Detalhe& d) {
         EXPECT_EQ(d.Lista->Q_Fretes->FieldByName("NOME_MOTORISTA")->AsString(), "Ilse Motorista");
       }},
      // A registered vehicle fills its plate and locks the plate fields with their search.
      {"CODIGO_VEICULO", "Código", rtl::Variant(9701), true, "9701",
       [](TF_Fretes_CTRC_Detalhe& d) {
         EXPECT_EQ(d.Lista->Q_Fretes->FieldByName("PLACA")->AsString(), "IAB1C23");
         EXPECT_EQ(d.Lista->Q_Fretes->FieldByName("UF_PLACA_V")->AsString(), "RS");
         EXPECT_FALSE(d.Edit("UF_PLACA_V")->Enabled());
         EXPECT_FALSE(d.BotaoPesquisa("UF_PLACA_V")->Enabled());
         EXPECT_TRUE(d.BotaoPesquisa("ID_CIDADE_PLACA")->Enabled());
       }},
  };
  AbreLista();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.coluna);
    ScriptedDialogs dialogos;
    NoDetalhe(dialogos, [&](TF_Fretes_CTRC_Detalhe& d) {
      vcl::TDBEdit* e = d.Edit(c.coluna);
      vcl::TSpeedButton* b = d.BotaoPesquisa(c.coluna);
      ASSERT_NE(b, nullptr);
      // The field's page brought forward first.
      for (vcl::TWinControl* p = e->Parent(); p; p = p->Parent())
        if (auto* pagina = dynamic_cast<vcl::TTabSheet*>(p)) d.PageControl1->UserSelectTab(pagina);
      // Cancelled: the field stays as it was.
      dialogos.Modal("", [](vcl::TForm& f) {
        vcl::UserClick(dynamic_cast<TF_PesquisaGlobal2&>(f).B_Cancela);
      });
      vcl::UserClick(b);
      EXPECT_EQ(e->Text(), "");
      bool mostrado = false;
      dialogos.Modal("", [&](vcl::TForm& f) {
        auto& p = dynamic_cast<TF_PesquisaGlobal2&>(f);
        mostrado = true;
        ASSERT_TRUE(ClicaLinha(p.DBGrid1, *p.Query, c.colunaDialogo, c.chave));
        vcl::UserClick(p.B_OK);
      });
      if (c.porF3) {
        vcl::UserKey(e, vcl::VK_F3);
      } else {
        vcl::UserClick(b);
      }
      EXPECT_TRUE(mostrado);
      EXPECT_EQ(TextoDe(d.Lista->Q_Fretes->FieldByName(c.coluna)->Value()), c.esperado);
      if (c.confere) c.confere(d);
    });
  }
  EXPECT_TRUE(erros.empty());
}

// The driver typed into the vehicle group brings his name from the employee register, shown
// and saved with the bill; a plate state that is no state of the register is refused there.
TEST_F(FretesDetalhe, TheDriverBringsHisNameAndThePlateStateMustExist) {
  Exec(
      "INSERT INTO ZELTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME)"
      " VALUES (4301, 'Valdir Motorista', 'VALDIR')");
  const long long id = Frete({});
  AbreLista();
  ScriptedDialogs dialogos;
  NoDetalhe(
      dialogos,
      [&](TF_Fretes_CTRC_Detalhe& d) {
        vcl::TDBEdit* motorista = d.Edit("CODIGO_MOTORISTA");
        vcl::TDBEdit* viagem = d.Edit("ID_VIAGEM_TRANSPORTADORA");
        vcl::TDBEdit* uf = d.Edit("UF_PLACA_V");
        vcl::UserTypeChars(motorista, "4301");
        vcl::UserClick(viagem);
        EXPECT_EQ(d.Lista->Q_Fretes->FieldByName("NOME_MOTORISTA")->AsString(), "Valdir Motorista");
        EXPECT_EQ(d.Find<vcl::TDBText>("txNOME_MOTORISTA")->Caption(), "Valdir Motorista");
        testsupport::Screenshot(d, "fretes_ctrc_detalhe_motorista");
        struct Caso {
          const char* digitado;
          bool recusado;
        } const casos[] = {{"XX", true}, {"RS", false}, {"", false}};
        for (const Caso& c : casos) {
          SCOPED_TRACE(c.digitado);
          maos::Sobre(uf, c.digitado);
          if (c.recusado) {
            dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                            "Unidade de Federação não localizada! Verifique se foi informada "
                            "corretamente.");
            vcl::UserClick(viagem);
            EXPECT_EQ(d.ActiveControl(), uf);
          } else {
            vcl::UserClick(viagem);
            EXPECT_EQ(d.ActiveControl(), viagem);
          }
        }
        vcl::UserClick(motorista);
        vcl::UserClick(d.B_Grava);
      },
      id);
  EXPECT_EQ(Texto("SELECT CODIGO_MOTORISTA || ' ' || NOME_MOTORISTA FROM ZELTA_PEC.FRETE_CTRC"
                  " WHERE ID_FRETE_CTRC = :I",
                  {{"I", id}}),
            "4301 Valdir Motorista");
  EXPECT_TRUE(erros.empty());
}

// The sender's rural property: its search shows with the ticked box and lists only the sender's
// properties; the chosen one fills the sender's block.
TEST_F(FretesDetalhe, TheRuralPropertySearchFollowsTheBoxAndTheSender) {
  Exec("INSERT INTO ZELTA_COOP.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, NOME, CIDADE, UF,"
       " ID_ENTIDADE) VALUES (9601, 'Granja Boa Vista', 'Estrela', 'RS', 9001)");
  Exec("INSERT INTO ZELTA_COOP.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, NOME, CIDADE, UF,"
       " ID_ENTIDADE) VALUES (9602, 'Sítio do Vizinho', 'Lajeado', 'RS', 9002)");
  AbreLista();
  ScriptedDialogs dialogos;
  NoDetalhe(dialogos, [&](TF_Fretes_CTRC_Detalhe& d) {
    vcl::TSpeedButton* b = d.BotaoPesquisa("ID_PROPRIEDADE_REMETENTE");
    EXPECT_FALSE(b->Visible());
    maos::Digita(d.Edit("ID_ENTIDADE_REMETENTE"), "9001");
    vcl::UserClick(d.ckPROPRIEDADE_RURAL_REMETENTE);
    EXPECT_TRUE(b->Visible());
    int linhas = 0;
    dialogos.Modal("", [&](vcl::TForm& f) {
      auto& p = dynamic_cast<TF_PesquisaGlobal2&>(f);
      linhas = p.Query->RecordCount();
      vcl::UserClick(p.B_OK);
    });
    vcl::UserClick(b);
    EXPECT_EQ(linhas, 1);
    EXPECT_EQ(TextoDe(d.Lista->Q_Fretes->FieldByName("ID_PROPRIEDADE_REMETENTE")->Value()), "9601");
    EXPECT_EQ(d.lbEnderecoRemetente->Caption(), "Granja Boa Vista");
    EXPECT_EQ(d.lbCidadeRemetente->Caption(), "Estrela");
    vcl::UserClick(d.ckPROPRIEDADE_RURAL_REMETENTE);
    EXPECT_FALSE(b->Visible());
  });
  EXPECT_TRUE(erros.empty());
}
