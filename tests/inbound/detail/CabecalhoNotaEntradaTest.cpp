// The header of a note typed as a clerk types it: the party by code or CNPJ with the choice
// among the suppliers of one CNPJ, the rural property, the model switching the transport and
// energy tabs, the totals and the weights from the items.
#include "frame/search/U_PesquisaGlobal5.h"
#include "hostdb/demo/inbound/DemoDocumentosRelacionadosEntrada.h"
#include "hostdb/demo/inbound/DemoOrdensCompraEntrada.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "tests/inbound/NotasEntradaFixture.h"

namespace {

std::string Campo(TF_Nota_Entrada_Detalhe_Novo& d, const char* c) {
  const rtl::Variant v = d.MainTable->FieldByName(c)->Value();
  return v.IsNull() ? "<null>" : v.AsString();
}

}  // namespace

TEST_F(NotasEntradaTest, ACnpjOfTwoSuppliersOpensTheChoiceAndCancelLeavesThePartyEmpty) {
  struct Caso {
    const char* nome;
    int linha;  // the row picked, -1 for Cancel
    const char* codigo;
    const char* uf;
  } casos[] = {
      {"cancelada", -1, "<null>", "<null>"},
      {"filial", 1, "887007", "SC"},
      {"matriz", 0, "887006", "RS"},
  };
  const std::string cnpj =
      Texto("SELECT CGC FROM ZELTA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :F",
            {{"F", hostdb::kFornecedorCnpjDuploDemo}});
  Abre();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    NoNovo([&](TF_Nota_Entrada_Detalhe_Novo& d) {
      // Both party fields empty: the hints lie over them.
      EXPECT_TRUE(d.edtCodTransparente->Visible());
      EXPECT_TRUE(d.edtCNPJTransparente->InFrontOf(d.DBEdtCNPJPessoa));
      EXPECT_EQ(d.edtCNPJTransparente->Text(), "CNPJ");
      std::vector<std::string> listados;
      dialogos.Modal("F_PesquisaGlobal5", [&](vcl::TForm&) {
        data::TQuery& q = *F_PesquisaGlobal5->Query;
        for (q.First(); !q.Eof(); q.Next()) listados.push_back(q.Fields()[0]->AsString());
        q.First();
        if (c.linha < 0) {
          vcl::UserKey(F_PesquisaGlobal5->DBGrid1, vcl::VK_ESCAPE);
          return;
        }
        for (int i = 0; i < c.linha; ++i) q.Next();
        vcl::UserClick(F_PesquisaGlobal5->B_OK);
      });
      vcl::UserClick(d.edtCNPJTransparente);
      EXPECT_TRUE(d.DBEdtCNPJPessoa->Focused()) << "the hint hands the focus to its field";
      d.DBEdtCNPJPessoa->UserType(cnpj);
      vcl::UserKey(d.DBEdtCNPJPessoa, vcl::VK_TAB);
      EXPECT_EQ(listados, (std::vector<std::string>{"887006", "887007"}));
      EXPECT_EQ(Campo(d, "CODIGO_FORNECEDOR"), c.codigo);
      EXPECT_EQ(Campo(d, "UF_CLIENTE_FORNECEDOR"), c.uf);
      if (c.linha < 0) {
        EXPECT_EQ(Campo(d, "RAZAO_SOCIAL_FORNECEDOR"), "<null>");
      } else {
        EXPECT_EQ(Campo(d, "CGC_FORNECEDOR"), cnpj);
        EXPECT_FALSE(d.edtCodTransparente->Visible()) << "a party typed: the fields show";
      }
    });
  }
  EXPECT_EQ(dialogos.Pending(), 0);
}

TEST_F(NotasEntradaTest, ThePartyByCodeItsPropertyAndAnInactiveSupplier) {
  Abre();
  NoNovo([&](TF_Nota_Entrada_Detalhe_Novo& d) {
    // A rural producer: the property panel opens and the property's state becomes the note's.
    Digita(d.DBEdit1, std::to_string(hostdb::kProdutorRuralDemo));
    EXPECT_EQ(Campo(d, "RAZAO_SOCIAL_FORNECEDOR"), "JOÃO CARLOS WEBER");
    EXPECT_TRUE(d.panel_propriedade->Visible());
    EXPECT_TRUE(d.b_propriedade->Enabled());
    Digita(d.DBEdit32, std::to_string(hostdb::kPropriedadeScDemo));
    EXPECT_EQ(Campo(d, "DESC_PROPRIEDADE_RURAL"), "ESTÂNCIA SÃO JOSÉ");
    EXPECT_EQ(Campo(d, "UF_CLIENTE_FORNECEDOR"), "SC");
    testsupport::Screenshot(d, "nota_entrada_cabecalho_produtor");
    // A supplier without properties hides the panel and drops the property chosen.
    Digita(d.DBEdit1, std::to_string(hostdb::kFornecedorEntradaDemo));
    EXPECT_FALSE(d.panel_propriedade->Visible());
    EXPECT_EQ(Campo(d, "ID_PROPRIEDADE_RURAL"), "<null>");
    EXPECT_EQ(Campo(d, "UF_CLIENTE_FORNECEDOR"), "RS");
    // An inactive supplier is refused and the focus stays in the field.
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o "
                    "Cadastro de Entidades! ");
    Digita(d.DBEdit1, std::to_string(hostdb::kFornecedorInativoEntradaDemo));
    EXPECT_TRUE(d.DBEdit1->Focused());
    EXPECT_EQ(Campo(d, "RAZAO_SOCIAL_FORNECEDOR"), "<null>");
  });
  EXPECT_EQ(dialogos.Pending(), 0);
}

TEST_F(NotasEntradaTest, TheModelSwitchesTheTransportAndEnergyTabs) {
  Exec(
      "INSERT INTO ZELTA_MAT.PARAMETRO_MATERIAIS (CODIGO_EMPRESA, CODIGO_TIPO_LIGACAO,"
      " CODIGO_GRUPO_TENSAO) VALUES (1, 2, 3)");
  Abre();
  NoNovo([&](TF_Nota_Entrada_Detalhe_Novo& d) {
    // The freight category brings model 57 and its freight type, locked.
    Digita(d.DBEdit28, std::to_string(hostdb::kCategoriaFreteDemo));
    EXPECT_EQ(Campo(d, "CODIGO_MODELO_DOCUMENTO"), "57");
    EXPECT_TRUE(d.tbsTransporte->TabVisible());
    EXPECT_EQ(Campo(d, "TIPO_FRETE"), "F");
    EXPECT_FALSE(d.cmbTipoFrete->Enabled());
    EXPECT_TRUE(d.DBLookupComboBox1->Visible()) << "a freight category asks the state";
    testsupport::Screenshot(d, "nota_entrada_cabecalho_cte");
    // Model 55: no transport tab, and the CT-e's freight type and modality go.
    Digita(d.DBEdtModeloDocumento, "55");
    EXPECT_FALSE(d.tbsTransporte->TabVisible());
    EXPECT_EQ(Campo(d, "TIPO_FRETE"), "<null>");
    EXPECT_EQ(Campo(d, "ID_MODALIDADE_TRANSPORTE"), "<null>");
    // An energy bill takes the company's connection type and voltage group.
    Digita(d.DBEdtModeloDocumento, "66");
    EXPECT_TRUE(d.tbsEnergia->TabVisible());
    EXPECT_EQ(Campo(d, "CODIGO_TIPO_LIGACAO"), "2");
    EXPECT_EQ(Campo(d, "CODIGO_GRUPO_TENSAO"), "3");
    Digita(d.DBEdtModeloDocumento, "55");
    EXPECT_FALSE(d.tbsEnergia->TabVisible());
    EXPECT_EQ(Campo(d, "CODIGO_TIPO_LIGACAO"), "0");
    EXPECT_EQ(Campo(d, "CODIGO_GRUPO_TENSAO"), "0");
    // A model the table does not have is refused.
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "Modelo do Documento inválido ou não cadastrado!");
    Digita(d.DBEdtModeloDocumento, "98");
    EXPECT_EQ(Campo(d, "ID_MODELO_DOCUMENTO_EFD"), "<null>");
    EXPECT_TRUE(d.DBEdtModeloDocumento->Focused());
  });
  EXPECT_EQ(dialogos.Pending(), 0);
}

TEST_F(NotasEntradaTest, TheTotalAddsTheAmountsAndATotalThatCannotBeKeptIsReported) {
  Abre();
  NoNovo([&](TF_Nota_Entrada_Detalhe_Novo& d) {
    CabecalhoCompra(d);
    Digita(d.DBEdit7, "1000");
    Digita(d.DBEdit27, "50,5");
    Digita(d.DBEdit9, "12,25");
    Digita(d.DBEdit8, "100");
    Digita(d.DBEdit29, "7");
    EXPECT_DOUBLE_EQ(d.MainTable->FieldByName("VALOR_TOTAL")->AsFloat(), 969.75);
    // A total beyond what its column holds: the clerk is told, the total stays.
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "Não foi possível calcular o Valor Total da nota: o valor ultrapassa o limite "
                    "do campo.");
    Digita(d.DBEdit7, "9999999999999");
    EXPECT_DOUBLE_EQ(d.MainTable->FieldByName("VALOR_TOTAL")->AsFloat(), 9999999999968.75);
    Digita(d.DBEdit27, "500");
    EXPECT_DOUBLE_EQ(d.MainTable->FieldByName("VALOR_TOTAL")->AsFloat(), 9999999999968.75);
    EXPECT_EQ(dialogos.Pending(), 0);
  });
}

TEST_F(NotasEntradaTest, TheWeightsOfANoteComeFromItsItems) {
  // A product weighed in kilos, one counted in boxes of its net weight and one whose expedited
  // quantity is its weight; the packaging adds its tare.
  Exec(
      "INSERT INTO ZELTA_VEN.EMBALAGEM (ID_EMBALAGEM, DESCRICAO, PESO) VALUES (889001,"
      " 'CAIXA PAPELÃO 20KG', 0.8)");
  struct Produto {
    int material;
    const char* unidade;
    double quantidade, caixas, pesoLiquido;
    int apuracao;
    double qtdEmbalagem, embalagemIndividual, coletiva;
  } produtos[] = {
      {889101, "KG", 12.5, 0, 1, 1, 1, 0.05, 0},
      {889102, "CX", 6, 4, 2.5, 0, 2, 0.1, 0.3},
      {889103, "UN", 3, 9, 7, 1, 1, 0, 0},
  };
  const std::int64_t nota = Chave(45101);
  Exec("DELETE FROM ZELTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N", {{"N", nota}});
  for (const Produto& p : produtos) {
    Exec(
        "INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO,"
        " CODIGO_MATERIAL, PESO_LIQUIDO, APURACAO_QUANTIDADE_EXPEDIDA, QUANTIDADE_EMBALAGEM,"
        " EMBALAGEM_INDIVIDUAL, EMBALAGEM_COLETIVA, ID_EMBALAGEM)"
        " VALUES (:M, :C, 'PRODUTO DE TESTE', :M, :P, :A, :Q, :I, :K, 889001)",
        {{"M", p.material},
         {"C", std::to_string(p.material)},
         {"P", p.pesoLiquido},
         {"A", p.apuracao},
         {"Q", p.qtdEmbalagem},
         {"I", p.embalagemIndividual},
         {"K", p.coletiva}});
    Exec(
        "INSERT INTO ZELTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
        " CODIGO_MATERIAL, DESCRICAO, CODIGO_UNIDADE_MEDIDA, QUANTIDADE, QUANTIDADE_CAIXA,"
        " VALOR_UNITARIO, VALOR_TOTAL) VALUES (:M, :N, :M, 'PRODUTO DE TESTE', :U, :Q, :CX, 1,"
        " :Q)",
        {{"M", p.material}, {"N", nota}, {"U", p.unidade}, {"Q", p.quantidade}, {"CX", p.caixas}});
  }
  hostdb::CriaNotaAguardandoOrdensDemo(db());
  Abre();
  NoDetalhe(45101, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    d.PesoNota();
    // Net: 12.5 kilos + 4 boxes of 2.5 + 3 counted as weighed = 25.5.
    EXPECT_NEAR(d.MainTable->FieldByName("PESO_LIQUIDO")->AsFloat(), 25.5, 1e-9);
    // Tare per item: 1 x 0.05 + 0.8; 2 x 0.1 + 0.8 + 0.3; 1 x 0 + 0.8.
    EXPECT_NEAR(d.MainTable->FieldByName("PESO_BRUTO")->AsFloat(), 25.5 + 0.85 + 1.3 + 0.8, 1e-9);
  });
  // A note without items weighs nothing.
  NoDetalhe(hostdb::kNotaOrdensDemo, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    d.PesoNota();
    EXPECT_EQ(d.MainTable->FieldByName("PESO_LIQUIDO")->AsFloat(), 0);
    EXPECT_EQ(d.MainTable->FieldByName("PESO_BRUTO")->AsFloat(), 0);
  });
}

TEST_F(NotasEntradaTest, ACTeNoteTakesTheCarrierThatIsThePartysOwnEntity) {
  // The carrier registered for the supplier's entity; another under an unrelated entity.
  Exec(
      "INSERT INTO ZELTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, UF,"
      " ID_ENTIDADE) VALUES (889201, 'TRANSPORTES SERRA GAÚCHA LTDA', 'RS', :E)",
      {{"E", 8000000 + hostdb::kTransportadorEntradaDemo}});
  Exec(
      "INSERT INTO ZELTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, UF,"
      " ID_ENTIDADE) VALUES (889202, 'OUTRA TRANSPORTADORA LTDA', 'RS', :E)",
      {{"E", hostdb::kTransportadorEntradaDemo}});
  Abre();
  NoNovo([&](TF_Nota_Entrada_Detalhe_Novo& d) {
    Digita(d.DBEdit28, std::to_string(hostdb::kCategoriaFreteDemo));
    ASSERT_TRUE(d.tbsTransporte->TabVisible());
    Digita(d.DBEdit1, std::to_string(hostdb::kTransportadorEntradaDemo));
    EXPECT_EQ(Campo(d, "SEQUENCIAL_TRANSPORTADORA"), "889201") << "matched by entity, not code";
    EXPECT_EQ(Campo(d, "RAZAO_SOCIAL"), "TRANSPORTES SERRA GAÚCHA LTDA");
    // A party that is no carrier leaves the note without one.
    Digita(d.DBEdit1, std::to_string(hostdb::kFornecedorEntradaDemo));
    EXPECT_EQ(Campo(d, "SEQUENCIAL_TRANSPORTADORA"), "<null>");
  });
  EXPECT_EQ(dialogos.Pending(), 0);
}

// "&Novo" on the intake list and the header typed whole by the clerk on the demo: the purchase
// category, the supplier, the number, the issue date typed as digits after Up has shown today
// in the empty box, the entry date picked in its calendar two days before the one the list
// proposes, the access key and the totals. "Grava" stores the dates typed.
TEST_F(NotasEntradaTest, ANewNoteTypedByHandStoresTheDatesTyped) {
  Abre();
  const rtl::TDateTime emissao = rtl::EncodeDate(2026, 3, 12);
  std::int64_t chave = 0;
  NoNovo([&](TF_Nota_Entrada_Detalhe_Novo& d) {
    Digita(d.DBEdit28, std::to_string(hostdb::kCategoriaCompraDemo));
    Digita(d.DBEdit1, std::to_string(hostdb::kFornecedorEntradaDemo));
    EXPECT_EQ(d.DBText1->Caption(), "FRIGOMAQ EQUIPAMENTOS INDUSTRIAIS LTDA");
    Digita(d.DBEdit4, "70001");
    // Up in the empty issue date starts from today.
    ASSERT_EQ(d.dbDataEmissao->Text(), "");
    vcl::UserKey(d.dbDataEmissao, vcl::VK_UP);
    EXPECT_EQ(d.dbDataEmissao->Text(), rtl::FormatDateTime("dd/mm/yyyy", rtl::Date()));
    vcl::UserKey(d.dbDataEmissao, 'A', vcl::ssCtrl);
    vcl::UserTypeDate(d.dbDataEmissao, emissao);
    EXPECT_EQ(d.dbDataEmissao->Text(), "12/03/2026");
    // The calendar opens at the date the box holds.
    EXPECT_EQ(d.DBDateEdit1->Text(), "16/03/2026");
    vcl::UserKey(d.DBDateEdit1, vcl::VK_DOWN, vcl::ssAlt);
    vcl::UserKey(d.DBDateEdit1, vcl::VK_LEFT);
    vcl::UserKey(d.DBDateEdit1, vcl::VK_LEFT);
    vcl::UserKey(d.DBDateEdit1, vcl::VK_RETURN);
    EXPECT_EQ(d.DBDateEdit1->Text(), "14/03/2026");
    vcl::UserKey(d.DBDateEdit1, vcl::VK_TAB);
    Digita(d.DBEdit_ChaveAcessoNFe, ChaveNota(emissao, 70001));
    Digita(d.DBEdit7, "100");
    Digita(d.DBEdit10, "100");
    chave = static_cast<std::int64_t>(d.SequencialNota());
    SaiComDivergencias();
    vcl::UserClick(d.B_Grava);
    EXPECT_NE(d.ModalResult(), vcl::mrNone) << "saved and closed";
  });
  EXPECT_EQ(dialogos.Pending(), 0);
  EXPECT_EQ(Texto("SELECT NOTA_ENTRADA || '|' || CODIGO_FORNECEDOR || '|' ||"
                  " SEQUENCIAL_CATEGORIA_ENTRADA || '|' || TO_CHAR(DATA_EMISSAO, 'DD/MM/YYYY')"
                  " || '|' || TO_CHAR(DATA_ENTRADA, 'DD/MM/YYYY')"
                  " FROM ZELTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :K",
                  {{"K", chave}}),
            "70001|887001|887901|12/03/2026|14/03/2026");
}

// An open note's issue date picked in its calendar shows in its header, typed over it is the one
// "Grava" stores. Only a note without items has its date open: a purchase typed before its
// items; the date moves within the month its access key carries.
TEST_F(NotasEntradaTest, AnOpenNotesIssueDateTypedOrPickedIsStored) {
  hostdb::CriaNotaAguardandoOrdensDemo(db());
  Abre();
  const std::int64_t nota = hostdb::kNotaOrdensDemo;
  const rtl::TDateTime antes = Scalar("SELECT DATA_EMISSAO FROM ZELTA_MAT.NOTA_ENTRADA"
                                      " WHERE SEQUENCIAL_NOTA_ENTRADA = :K",
                                      {{"K", Chave(nota)}})
                                   .AsDateTime();
  int ano = 0, mes = 0, dia = 0;
  rtl::DecodeDate(antes, ano, mes, dia);
  const bool recua = dia > 1;
  const rtl::TDateTime escolhida = rtl::DateOf(antes) + (recua ? -1 : 1);
  const rtl::TDateTime digitada = rtl::EncodeDate(ano, mes, recua ? 1 : dia);
  NoDetalhe(nota, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    ASSERT_TRUE(d.dbDataEmissao->Enabled());
    // Opened at the note's date: a day over, Enter.
    vcl::UserKey(d.dbDataEmissao, vcl::VK_DOWN, vcl::ssAlt);
    vcl::UserKey(d.dbDataEmissao, recua ? vcl::VK_LEFT : vcl::VK_RIGHT);
    vcl::UserKey(d.dbDataEmissao, vcl::VK_RETURN);
    EXPECT_EQ(d.dbDataEmissao->Text(), rtl::FormatDateTime("dd/mm/yyyy", escolhida));
    // Typed over: the clerk selects the date first.
    vcl::UserKey(d.dbDataEmissao, 'A', vcl::ssCtrl);
    vcl::UserTypeChars(d.dbDataEmissao, rtl::FormatDateTime("ddmmyyyy", digitada));
    EXPECT_EQ(d.dbDataEmissao->Text(), rtl::FormatDateTime("dd/mm/yyyy", digitada));
    vcl::UserClick(d.B_Grava);
    EXPECT_NE(d.ModalResult(), vcl::mrNone) << "saved and closed";
  });
  EXPECT_EQ(dialogos.Pending(), 0);
  EXPECT_EQ(Texto("SELECT TO_CHAR(DATA_EMISSAO, 'DD/MM/YYYY') FROM ZELTA_MAT.NOTA_ENTRADA"
                  " WHERE SEQUENCIAL_NOTA_ENTRADA = :K",
                  {{"K", Chave(nota)}}),
            rtl::FormatDateTime("dd/mm/yyyy", digitada));
}

// The number takes the shape the company gives its suppliers' documents as the clerk types a
// supplier, and a supplier abroad (an entity of type "E") takes it away again.
TEST_F(NotasEntradaTest, TheNumberTakesTheCompanysMaskSaveForASupplierAbroad) {
  constexpr std::int64_t kExterior = 887950;
  Exec("UPDATE ZELTA_MAT.NOTA_ENTRADA_PARAMETROS SET MASCARA_NUMERO_DOCUMENTO = '###-###-#######'"
       " WHERE CODIGO_EMPRESA = 1");
  Exec("INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, TIPO_PESSOA, UF,"
       " ATIVA, TIPO_ENTIDADE) VALUES (:I, :C, 'CARNES DEL SUR S.A.', 'J', 'EX', 1, 'E')",
       {{"I", 8000000 + kExterior}, {"C", kExterior}});
  Exec("INSERT INTO ZELTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, NOME_FANTASIA, UF,"
       " SITUACAO, ID_ENTIDADE, TIPO_PESSOA) VALUES (:C, 'CARNES DEL SUR S.A.',"
       " 'CARNES DEL SUR', 'EX', 'A', :E, 'J')",
       {{"C", kExterior}, {"E", 8000000 + kExterior}});
  Abre();
  NoNovo([&](TF_Nota_Entrada_Detalhe_Novo& d) {
    data::TField* numero = d.MainTable->FieldByName("NOTA_ENTRADA");
    Digita(d.DBEdit1, std::to_string(hostdb::kFornecedorEntradaDemo));
    EXPECT_EQ(numero->EditMask(), "###-###-#######");
    EXPECT_EQ(numero->DisplayFormat(), "###-###-#######");
    EXPECT_EQ(d.DBEdit4->EditMask(), "###-###-#######");
    testsupport::Screenshot(d, "nota_entrada_cabecalho_mascara_numero");
    Digita(d.DBEdit1, std::to_string(kExterior));
    EXPECT_EQ(Campo(d, "RAZAO_SOCIAL_FORNECEDOR"), "CARNES DEL SUR S.A.");
    EXPECT_EQ(numero->EditMask(), "");
    EXPECT_EQ(numero->DisplayFormat(), "");
    EXPECT_EQ(d.DBEdit4->EditMask(), "");
  });
  EXPECT_EQ(dialogos.Pending(), 0);
}

// From the day the company's new return rule starts, the note's financial rule is offered; a
// date picked in the calendar shows or hides it as the calendar closes, the clerk still in the
// box.
TEST_F(NotasEntradaTest, ThePickedEntryDateShowsTheFinancialRuleFromTheDayItStarts) {
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET INICIO_NOVA_DEV_FINANCEIRA = :D",
       {{"D", rtl::EncodeDate(2026, 3, 15)}});
  Abre();
  NoNovo([&](TF_Nota_Entrada_Detalhe_Novo& d) {
    ASSERT_EQ(d.DBDateEdit1->Text(), "16/03/2026");
    ASSERT_FALSE(d.GRB_RegraFinanceira->Visible());
    struct Caso {
      std::vector<vcl::Word> teclas;  // in the open calendar
      const char* data;
      bool regra;
    } const casos[] = {
        {{}, "16/03/2026", true},
        {{vcl::VK_LEFT, vcl::VK_LEFT}, "14/03/2026", false},
        {{vcl::VK_RIGHT}, "15/03/2026", true},
    };
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.data);
      vcl::UserKey(d.DBDateEdit1, vcl::VK_DOWN, vcl::ssAlt);
      for (vcl::Word t : c.teclas) vcl::UserKey(d.DBDateEdit1, t);
      vcl::UserKey(d.DBDateEdit1, vcl::VK_RETURN);
      // The event loop runs what the closing calendar left queued before the clerk looks.
      vcl::Application->ProcessMessages();
      EXPECT_EQ(d.DBDateEdit1->Text(), c.data);
      EXPECT_TRUE(d.DBDateEdit1->Focused());
      EXPECT_EQ(d.GRB_RegraFinanceira->Visible(), c.regra);
    }
    testsupport::Screenshot(d, "nota_entrada_cabecalho_regra_financeira");
  });
  EXPECT_EQ(dialogos.Pending(), 0);
}
