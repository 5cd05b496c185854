// The item window's material and import as the clerk works them: the demo's notes opened from
// the intake list, an item added or modified, the material typed or picked in its search, the
// supplier's code, the remittance note, the import tab's routes and intermediary, and the
// additions dialog; what the clerk was shown and what the rows hold.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "frame/search/U_PesquisaGlobal2.h"
#include "hostdb/demo/inbound/DemoMaterialItemEntrada.h"
#include "hostdb/demo/inbound/DemoRegrasImpostoEntrada.h"
#include "hostdb/standins/StandIns.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"
#include "inbound/item/U_NotaEntradaDetalheItemAdicao_Novo.h"
#include "inbound/item/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "tests/inbound/NotasEntradaFixture.h"

namespace {

using vcl::DialogKind;
using Janela = TF_Nota_Entrada_Detalhe_Item_Novo;

constexpr const char* kDadosAlterados = "Dados alterados. Deseja gravar o registro?";
constexpr const char* kNaoCadastrado = "Código Informado não é um material cadastrado!";
constexpr const char* kBloqueado = "Código informado pertence a um material Bloqueado, verifique!";
constexpr const char* kSemAlmoxarifado = "Este material não possui almoxarifado !";

class MaterialItemTest : public NotasEntradaTest {
 protected:
  MaterialItemTest() {
    RegistraJanelaItemEntradaNovo();
  }
  ~MaterialItemTest() override {
    RegistraJanelaItemEntrada(nullptr);
    if (F_Nota_Entrada_Detalhe_Item_RegrasImposto) {
      F_Nota_Entrada_Detalhe_Item_RegrasImposto->Free();
      F_Nota_Entrada_Detalhe_Item_RegrasImposto = nullptr;
    }
  }
  // The note's item window opened from its detail window with "Adicionar" or "Modificar";
  // `f` plays the clerk, then the window is left with "&Sair" without saving.
  void NoItem(std::int64_t numero, bool novo, const std::function<void(Janela&)>& f) {
    if (!lista) Abre();
    vcl::UserClick(lista->btnLocaliza);
    NoDetalhe(numero, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
      dialogos.Modal("F_Nota_Entrada_Detalhe_Item_Novo", [&](vcl::TForm& form) {
        auto& j = dynamic_cast<Janela&>(form);
        f(j);
        if (j.ModalResult() != vcl::mrNone) return;
        if (j.B_Grava->Enabled() && j.ItemAlterado())
          dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo, kDadosAlterados);
        vcl::UserClick(j.B_Sair);
      });
      vcl::UserClick(novo ? d.b_add_item : d.b_modifica_item);
    });
  }
  // The clerk goes to the field, selects what it holds (it may have kept the focus, with the
  // caret at its end), types over it or deletes it, and leaves it with Tab.
  static void Sai(vcl::TWinControl* campo, const std::string& texto) {
    vcl::UserKey(campo, 'A', vcl::ssCtrl);
    if (texto.empty())
      vcl::UserKey(campo, vcl::VK_DELETE);
    else
      vcl::UserTypeChars(campo, texto);
    vcl::UserKey(campo, vcl::VK_TAB);
  }
  static std::string Campo(Janela& j, const char* nome) {
    const rtl::Variant v = j.Item().FieldByName(nome)->Value();
    return v.IsNull() ? "<nulo>" : v.AsString();
  }
};

// ------------------------------------------------------------------------- material

TEST_F(MaterialItemTest, TheTypedMaterialFillsTheItemOrIsRefused) {
  // A material kept nowhere.
  Exec("INSERT INTO ZELTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, SITUACAO)"
       " VALUES (6799, 'PAPEL TOALHA INTERFOLHADO', 'UN', 'D')");
  struct Caso {
    const char* nome;
    const char* codigo;
    const char* mensagem;  // and its kind: error unless `informa`
    bool informa;
    const char* nomeMaterial;  // null: refused, the focus back on the code
    const char* almoxarifado;
  } const casos[] = {
      {"não cadastrado", "999999", kNaoCadastrado, false, nullptr, nullptr},
      {"bloqueado informa e segue", "6702", kBloqueado, true, "LUVA NITRÍLICA DESCARTÁVEL", "8871"},
      {"almoxarifado de outra empresa", "6703", nullptr, false, "DETERGENTE ALCALINO CLORADO",
       "8871"},
      {"sem almoxarifado", "6799", kSemAlmoxarifado, false, nullptr, nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    NoItem(45101, true, [&](Janela& j) {
      if (c.mensagem)
        dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, c.mensagem);
      Sai(j.DBEdit1, c.codigo);
      EXPECT_EQ(dialogos.Pending(), 0);
      if (!c.nomeMaterial) {
        EXPECT_EQ(j.ActiveControl(), j.DBEdit1);
        return;
      }
      EXPECT_EQ(Campo(j, "NOME_MATERIAL"), c.nomeMaterial);
      EXPECT_EQ(Campo(j, "CODIGO_ALMOXARIFADO"), c.almoxarifado);
      EXPECT_EQ(Campo(j, "NOME_ALMOXARIFADO"), "ALMOXARIFADO DE INSUMOS");
      EXPECT_EQ(Campo(j, "CODIGO_UNIDADE_MEDIDA"), "UN");
    });
  }
  EXPECT_TRUE(erros.empty());
}

// A company of Paraguay: the typed material brings its five IVA parameters and the item keeps
// them (their fields locked; the rate then follows the automatic ICMS rule), or the clerk is
// told it has none and types them herself.
TEST_F(MaterialItemTest, AParaguayItemTakesTheMaterialsIvaParameters) {
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET CODIGO_PAIS_EMPRESA = 5860");
  for (bool comParametros : {true, false}) {
    SCOPED_TRACE(comParametros ? "com parâmetros" : "sem parâmetros");
    if (comParametros)
      Exec("UPDATE ZELTA_MAT.MATERIAL SET IVA_CODIGO_CFOP = 1101, IVA_RUBRO = '000',"
           " IVA_INCISO = '1', IVA_CAIXA = '2', IVA_ALIQUOTA = 10 WHERE CODIGO_MATERIAL = 6703");
    else
      Exec("UPDATE ZELTA_MAT.MATERIAL SET IVA_CAIXA = NULL WHERE CODIGO_MATERIAL = 6703");
    NoItem(45101, true, [&](Janela& j) {
      if (!comParametros)
        dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                        "ATENÇÃO! \rO Produto informado 6703 - DETERGENTE ALCALINO CLORADO\r não "
                        "possui Parametros IVA cadastrado para o mesmo! Por favor, verifique!");
      Sai(j.DBEdit1, "6703");
      EXPECT_EQ(dialogos.Pending(), 0);
      EXPECT_EQ(Campo(j, "NOME_MATERIAL"), "DETERGENTE ALCALINO CLORADO") << "the exit goes on";
      if (!comParametros) {
        EXPECT_EQ(j.ActiveControl(), j.DBEdit1);
        EXPECT_TRUE(j.DBEditRubro->Enabled());
        return;
      }
      EXPECT_EQ(Campo(j, "CODIGO_NATUREZA_OPERACAO"), "1101");
      EXPECT_EQ(Campo(j, "CODIGO_SITUACAO_TRIBUTARIA"), "000");
      EXPECT_EQ(Campo(j, "IVA_INCISO"), "1");
      EXPECT_EQ(Campo(j, "IVA_CAIXA"), "2");
      EXPECT_EQ(j.DBText20->Caption(), "TRIBUTADA INTEGRALMENTE");
      for (vcl::TControl* c : std::initializer_list<vcl::TControl*>{
               j.DBEdit18, j.b_cfop, j.DBEditRubro, j.B_Rubro, j.DBEditInciso, j.DBEditCasilla,
               j.DBEditBaseIVA, j.DBEditAliquotaIVA, j.DBEditImpostoIVA})
        EXPECT_FALSE(c->Enabled()) << c->Name();
      testsupport::Screenshot(j, "item_entrada_iva_material");
    });
  }
}

TEST_F(MaterialItemTest, TheSearchPaintsBlockedMaterialsRedAndTheChosenOneIsEntered) {
  NoItem(45101, true, [&](Janela& j) {
    dialogos.Modal("F_PesquisaGlobal2", [&](vcl::TForm& form) {
      auto& p = dynamic_cast<TF_PesquisaGlobal2&>(form);
      int bloqueado = -1, livre = -1;
      for (int r = 0; r < p.DBGrid1->RowCount(); ++r) {
        const std::string codigo = p.DBGrid1->CellText(r, 1);
        if (codigo == "6702") bloqueado = r;
        if (codigo == "6701") livre = r;
      }
      ASSERT_GE(bloqueado, 0);
      ASSERT_GE(livre, 0);
      EXPECT_EQ(p.DBGrid1->CellText(bloqueado, p.DBGrid1->VisibleColumnCount() - 1), "Bloqueado");
      EXPECT_EQ(p.DBGrid1->CellStyle(bloqueado, 0).FontColor, vcl::clRed);
      EXPECT_NE(p.DBGrid1->CellStyle(livre, 0).FontColor, vcl::clRed);
      testsupport::Screenshot(p, "item_entrada_pesquisa_material");
      p.DBGrid1->UserClickCell(bloqueado, 0);
      vcl::UserClick(p.B_OK);
    });
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, kBloqueado);
    vcl::UserClick(j.b_fornecedor);
    EXPECT_EQ(dialogos.Pending(), 0);
    EXPECT_EQ(Campo(j, "CODIGO_MATERIAL"), "6702");
    EXPECT_EQ(Campo(j, "NOME_MATERIAL"), "LUVA NITRÍLICA DESCARTÁVEL");
  });
}

TEST_F(MaterialItemTest, TheSuppliersCodeFindsItsMaterial) {
  NoItem(45101, true, [&](Janela& j) {
    Sai(j.Edit1, hostdb::kCodigoFornecedorCombustivelDemo);
    EXPECT_EQ(Campo(j, "CODIGO_MATERIAL"), "6701");
    EXPECT_EQ(Campo(j, "NOME_MATERIAL"), "ÓLEO DIESEL S10");
    EXPECT_EQ(Campo(j, "CODIGO_ALMOXARIFADO"), "8871");
    EXPECT_TRUE(j.MaterialFamiliaCombustivel());
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                    "Código Material Fornecedor não Cadastrado !");
    Sai(j.Edit1, "NAO-EXISTE");
    EXPECT_EQ(dialogos.Pending(), 0);
    EXPECT_EQ(j.ActiveControl(), j.DBEdit1);
  });
}

TEST_F(MaterialItemTest, AnUnchangedExitStillAppliesTheActiveRulesAndLocksTheirFields) {
  // The item of the purchase note holds the material whose rules are the general ones (kept,
  // as the demo keeps it, in the note's warehouse).
  Exec("UPDATE ZELTA_MAT.ITEM_ENTRADA SET CODIGO_MATERIAL = :M WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
       {{"M", hostdb::kMaterialRegraGeralDemo}, {"N", Chave(45101)}});
  NoItem(45101, false, [&](Janela& j) {
    j.Item().Edit();
    j.DBEdit1->SetEnabled(true);
    vcl::UserKey(j.DBEdit1, vcl::VK_TAB);
    EXPECT_EQ(dialogos.Pending(), 0);
    EXPECT_EQ(Campo(j, "ID_PARAMETRO_IMP_ENT_ICMS"), std::to_string(hostdb::kRegraIcmsGeralDemo));
    EXPECT_NE(Campo(j, "ID_PARAMETRO_IMP_ENT_IPI"), "<nulo>");
    EXPECT_NE(Campo(j, "ID_PARAMETRO_IMP_ENT_PISCOFINS"), "<nulo>");
    // What a rule gave the item is no longer typed.
    EXPECT_FALSE(j.DBEdit18->Enabled());
  });
}

TEST_F(MaterialItemTest, AMissingRuleIsToldAndClearsTheTaxBlock) {
  // The IPI rules ended long ago.
  Exec("UPDATE ZELTA_FIS.PARAMETRO_IMP_ENT_IPI SET DATA_FINAL = TRUNC(SYSDATE) - 3000");
  NoItem(45101, true, [&](Janela& j) {
    bool mostrou = false;
    dialogos.Modal("F_MsgRegraNaoLocalizada", [&](vcl::TForm& f) {
      mostrou = true;
      f.SetModalResult(vcl::mrOk);
    });
    Sai(j.DBEdit1, "5001");
    EXPECT_TRUE(mostrou);
    EXPECT_EQ(Campo(j, "CODIGO_NATUREZA_OPERACAO"), "<nulo>");
    EXPECT_EQ(j.ActiveControl(), j.DBEdit1);
  });
}

TEST_F(MaterialItemTest, AChangedQuantityWithdrawsTheReleasesAndAUnitRecomputesTheStock) {
  // The item of 10 units with its ICMS value released; the material also comes in boxes of 12.
  Exec("UPDATE ZELTA_MAT.ITEM_ENTRADA SET QUANTIDADE_CONVERSAO = 10, QUANTIDADE_UND = 10,"
       " LIBERADO_VALOR_ICMS_NFE = 1, TRIBUTACAO_ALTERADA_MANUAL = 1"
       " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
       {{"N", Chave(45101)}});
  Exec("INSERT INTO ZELTA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO)"
       " SELECT 'CX', 'CAIXA' FROM ZELTA.DUAL WHERE NOT EXISTS (SELECT 1 FROM"
       " ZELTA_MAT.UNIDADE_MEDIDA WHERE CODIGO_UNIDADE_MEDIDA = 'CX')");
  Exec("INSERT INTO ZELTA_MAT.MATERIAL_CONVERSAO_UNIDADE (CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA,"
       " FATOR) VALUES (5001, 'CX', 12)");
  struct Caso {
    const char* nome;
    const char* quantidade;
    bool liberado;
  } const casos[] = {{"10 para 12 retira a liberação", "12", false},
                     {"10 para 10 mantém a liberação", "10", true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    NoItem(45101, false, [&](Janela& j) {
      ASSERT_TRUE(j.chkLiberadoICMS->Checked());
      vcl::UserReplaceText(j.DBEdit13, c.quantidade);
      vcl::UserKey(j.DBEdit13, vcl::VK_TAB);
      EXPECT_EQ(j.chkLiberadoICMS->Checked(), c.liberado);
    });
  }
  NoItem(45101, false, [&](Janela& j) {
    int caixa = -1;
    for (int i = 0; i < j.DBLookupComboBox1->ItemCount(); ++i)
      if (j.DBLookupComboBox1->ItemText(i).find("CX") != std::string::npos ||
          j.DBLookupComboBox1->ItemText(i).find("CAIXA") != std::string::npos)
        caixa = i;
    ASSERT_GE(caixa, 0);
    j.DBLookupComboBox1->UserPick(caixa);
    EXPECT_EQ(Campo(j, "QUANTIDADE_UND"), "120");
  });
}

TEST_F(MaterialItemTest, TheDefaultUnitsFailureIsToldAndTheMaterialStillEntered) {
  NoItem(45101, true, [&](Janela& j) {
    j.Banco().StoredCode().Register("ZELTA_MAT.F_UNIDADE_COMPRA", [](data::StoredCall&) -> rtl::Variant {
      data::RaiseApplicationError(20001, "Unidade de compra não configurada para o fornecedor.");
      return rtl::Variant();
    });
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                    "Não foi possível buscar a unidade de compra do material: \r"
                    "Unidade de compra não configurada para o fornecedor.");
    Sai(j.DBEdit1, "5001");
    EXPECT_EQ(dialogos.Pending(), 0);
    EXPECT_EQ(Campo(j, "NOME_MATERIAL"), "EMBALAGEM PLÁSTICA A VÁCUO 30X40");
    EXPECT_EQ(Campo(j, "CODIGO_ALMOXARIFADO"), "8871");
    hostdb::RegisterInboundMaterialStandIns(j.Banco());
  });
}

TEST_F(MaterialItemTest, TheWarehouseAndRemittanceSearchesListWhatFitsTheItem) {
  Exec("UPDATE ZELTA_MAT.CATEGORIA_NOTA_ENTRADA SET REALIZAR_APONTAMENTO_RET_REM = 1"
       " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :C",
       {{"C", hostdb::kCategoriaCompraDemo}});
  NoItem(45101, true, [&](Janela& j) {
    Sai(j.DBEdit1, "5001");
    // The company's warehouses that keep the material: its supplies warehouse only.
    dialogos.Modal("F_PesquisaGlobal2", [&](vcl::TForm& form) {
      auto& p = dynamic_cast<TF_PesquisaGlobal2&>(form);
      ASSERT_EQ(p.Query->RecordCount(), 1);
      EXPECT_EQ(p.DBGrid1->CellText(0, 1), "8871");
      vcl::UserClick(p.B_OK);
    });
    vcl::UserClick(j.b_almoxarifado);
    EXPECT_EQ(Campo(j, "CODIGO_ALMOXARIFADO"), "8871");
    EXPECT_EQ(Campo(j, "NOME_ALMOXARIFADO"), "ALMOXARIFADO DE INSUMOS");
    // No remittance note of the supplier sent this material.
    dialogos.Modal("F_PesquisaGlobal2", [&](vcl::TForm& form) {
      auto& p = dynamic_cast<TF_PesquisaGlobal2&>(form);
      EXPECT_EQ(p.Query->RecordCount(), 0);
      vcl::UserClick(p.B_Cancela);
    });
    vcl::UserClick(j.btnNotaRemessa);
    EXPECT_EQ(dialogos.Pending(), 0);
    EXPECT_EQ(Campo(j, "SEQUENCIAL_NOTA_SAIDA"), "<nulo>");
  });
}

// ------------------------------------------------------------------- remittance note

TEST_F(MaterialItemTest, ARemittanceNoteNotFoundIsToldAndItsKeyCleared) {
  Exec("UPDATE ZELTA_MAT.CATEGORIA_NOTA_ENTRADA SET REALIZAR_APONTAMENTO_RET_REM = 1"
       " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :C",
       {{"C", hostdb::kCategoriaCompraDemo}});
  NoItem(45101, false, [&](Janela& j) {
    ASSERT_TRUE(j.pnlNotaSaida->Visible());
    j.Item().Edit();
    j.Item().FieldByName("SEQUENCIAL_NOTA_SAIDA")->SetValue(1.0);
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                    "Atenção! Nota Remessa não localizada. Por favor verifique.");
    Sai(j.edtNotaRemessa, "670099");
    EXPECT_EQ(dialogos.Pending(), 0);
    EXPECT_EQ(Campo(j, "SEQUENCIAL_NOTA_SAIDA"), "<nulo>");
  });
}

TEST_F(MaterialItemTest, ADirectApplicationMaterialIsLockedUnlessAnApprovedOrderDeliversIt) {
  Exec("UPDATE ZELTA_MAT.MATERIAL SET APLICACAO_DIRETA = 1 WHERE CODIGO_MATERIAL = :M",
       {{"M", hostdb::kMaterialCombustivelDemo}});
  // The demo's purchase order delivered by the note, with the fuel among its items.
  Exec(
      "INSERT INTO ZELTA_MAT.ORDEM_COMPRA_ENTREGUE (ID_ORDEM_COMPRA_ENTREGUE,"
      " SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_ORDEM_COMPRA) VALUES (670001, :N, :O)",
      {{"N", Chave(45101)}, {"O", hostdb::kOrdemCompraEntradaDemo}});
  Exec(
      "INSERT INTO ZELTA_MAT.ITEM_COMPRA (SEQUENCIAL_ITEM_COMPRA, SEQUENCIAL_ORDEM_COMPRA,"
      " CODIGO_MATERIAL, DESCRICAO, CODIGO_UNIDADE_MEDIDA, QUANTIDADE, VALOR_UNITARIO,"
      " CODIGO_NATUREZA_OPERACAO, ALIQUOTA_ICMS, APROVADO)"
      " VALUES (670001, :O, :M, 'ÓLEO DIESEL S10', 'UN', 100, 5.9, 1101, 12, 0)",
      {{"O", hostdb::kOrdemCompraEntradaDemo}, {"M", hostdb::kMaterialCombustivelDemo}});
  struct Caso {
    const char* nome;
    int aprovado;  // the order's item of the fuel
    bool travada;
  } const casos[] = {
      {"item da ordem não aprovado: aplicação direta do material", 0, true},
      {"item da ordem aprovado: a escolha fica com o usuário", 1, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Exec("UPDATE ZELTA_MAT.ITEM_COMPRA SET APROVADO = :A WHERE SEQUENCIAL_ITEM_COMPRA = 670001",
         {{"A", c.aprovado}});
    NoItem(45101, true, [&](Janela& j) {
      Sai(j.DBEdit1, std::to_string(hostdb::kMaterialCombustivelDemo));
      EXPECT_EQ(dialogos.Pending(), 0);
      EXPECT_EQ(Campo(j, "APLICACAO_DIRETA"), c.travada ? "1" : "0");
      EXPECT_EQ(j.cbTipoAplicacao->Enabled(), !c.travada);
    });
  }
}

TEST_F(MaterialItemTest, AReturnedProductTakesTheNameItsBulletinGaveIt) {
  const std::int64_t material = hostdb::kMaterialCombustivelDemo;
  Exec(
      "INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, UNIDADE,"
      " CODIGO_MATERIAL, DESCRICAO_FATURAMENTO, DESCRICAO_EXPORTACAO) VALUES (:M, '6701',"
      " 'ÓLEO DIESEL S10', 'UN', :M, 'DIESEL S10 A GRANEL', 'S10 DIESEL OIL IN BULK')",
      {{"M", material}});
  // A client's return of the order that billed the product, on the demo's note.
  Exec(
      "INSERT INTO ZELTA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV,"
      " SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, OPERACAO, SEQUENCIAL_NOTA_ENTRADA)"
      " VALUES (670001, 670001, 1, 'D', :N)",
      {{"N", Chave(45101)}});
  Exec(
      "INSERT INTO ZELTA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM (ID_BOLETIM_OCORRENCIA_DEV_ITEM,"
      " ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE)"
      " VALUES (670001, 670001, 670001, :M, 10)",
      {{"M", material}});
  struct Caso {
    const char* nome;
    bool conteiner;  // the order shipped the product in a container
    const char* nomeItem;
  } const casos[] = {
      {"faturado no mercado interno", false, "DIESEL S10 A GRANEL"},
      {"exportado em contêiner", true, "S10 DIESEL OIL IN BULK"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    if (c.conteiner) {
      Exec(
          "INSERT INTO ZELTA_VEN.CONTAINER (ID_CONTAINER, SEQUENCIAL_PEDIDO, NUMERO_CONTAINER)"
          " VALUES (670001, 670001, 'MSKU1234565')");
      Exec(
          "INSERT INTO ZELTA_VEN.CONTAINER_PRODUTO (ID_CONTAINER_PRODUTO, ID_CONTAINER,"
          " SEQUENCIAL_PRODUTO) VALUES (670001, 670001, :M)",
          {{"M", material}});
    }
    NoItem(45101, true, [&](Janela& j) {
      Sai(j.DBEdit1, std::to_string(material));
      EXPECT_EQ(dialogos.Pending(), 0);
      EXPECT_EQ(Campo(j, "NOME_MATERIAL"), c.nomeItem);
    });
  }
  // Without the bulletin the material's own name.
  Exec("DELETE FROM ZELTA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM");
  Exec("DELETE FROM ZELTA_VEN.BOLETIM_OCORRENCIA_DEV");
  NoItem(45101, true, [&](Janela& j) {
    Sai(j.DBEdit1, std::to_string(material));
    EXPECT_EQ(Campo(j, "NOME_MATERIAL"), "ÓLEO DIESEL S10");
  });
}

TEST_F(MaterialItemTest, TheReturnFromTheWarehouseFindsItsRemittanceNoteAndIsSaved) {
  // The return was entered before the list's default period: the clerk widens it.
  Abre();
  vcl::UserTypeDate(lista->DataInicialEd, rtl::TDateTime(lista->DataInicialEd->Date().Value - 30));
  const std::string remessa = std::to_string(hostdb::kNotaRemessaArmazenagemDemo);
  const std::string chave = Texto(
      "SELECT SEQUENCIAL_NOTA_SAIDA FROM ZELTA_MAT.NOTA_SAIDA WHERE NOTA_SAIDA = :N"
      " AND CODIGO_EMPRESA = 1",
      {{"N", hostdb::kNotaRemessaArmazenagemDemo}});
  NoItem(hostdb::kNotaRetornoArmazenagemDemo, false, [&](Janela& j) {
    ASSERT_TRUE(j.pnlNotaSaida->Visible());
    EXPECT_EQ(Campo(j, "SEQUENCIAL_NOTA_SAIDA"), "<nulo>");
    // Saved without it: refused, the clerk sent to the field.
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                    "Operação não permitida! A Categoria Nota Entrada está configurada para "
                    "Realizar apontamento de Retorno por Nota de Remessa, portanto, torna-se "
                    "obrigatório o preenchimento da Nota Remessa!");
    vcl::UserClick(j.B_Grava);
    EXPECT_EQ(dialogos.Pending(), 0);
    EXPECT_EQ(j.ModalResult(), vcl::mrNone);
    // The search lists the warehouse's remittance of pallets; the one chosen is linked.
    dialogos.Modal("F_PesquisaGlobal2", [&](vcl::TForm& f) {
      auto& p = dynamic_cast<TF_PesquisaGlobal2&>(f);
      ASSERT_EQ(p.Query->RecordCount(), 1);
      EXPECT_EQ(p.DBGrid1->CellText(0, 0), remessa);
      vcl::UserClick(p.B_OK);
    });
    vcl::UserClick(j.btnNotaRemessa);
    EXPECT_EQ(dialogos.Pending(), 0);
    EXPECT_EQ(Campo(j, "SEQUENCIAL_NOTA_SAIDA"), chave);
    // Typed again by its number: the same note.
    Sai(j.edtNotaRemessa, remessa);
    EXPECT_EQ(dialogos.Pending(), 0);
    EXPECT_EQ(Campo(j, "SEQUENCIAL_NOTA_SAIDA"), chave);
    vcl::UserClick(j.B_Grava);
    EXPECT_EQ(dialogos.Pending(), 0);
    EXPECT_NE(j.ModalResult(), vcl::mrNone);
  });
  EXPECT_EQ(Texto("SELECT SEQUENCIAL_NOTA_SAIDA FROM ZELTA_MAT.ITEM_ENTRADA"
                  " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                  {{"N", Chave(hostdb::kNotaRetornoArmazenagemDemo)}}),
            chave);
  // Another supplier's note does not find the warehouse's remittance.
  Exec(
      "UPDATE ZELTA_MAT.NOTA_ENTRADA SET CODIGO_FORNECEDOR = :F WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
      {{"F", hostdb::kFornecedorEntradaDemo}, {"N", Chave(hostdb::kNotaRetornoArmazenagemDemo)}});
  NoItem(hostdb::kNotaRetornoArmazenagemDemo, false, [&](Janela& j) {
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                    "Atenção! Nota Remessa não localizada. Por favor verifique.");
    Sai(j.edtNotaRemessa, remessa);
    EXPECT_EQ(dialogos.Pending(), 0);
    EXPECT_EQ(Campo(j, "SEQUENCIAL_NOTA_SAIDA"), "<nulo>");
  });
}

// ----------------------------------------------------------------------------- import

TEST_F(MaterialItemTest, TheImportTabsRoutesAndIntermediary) {
  Exec("UPDATE ZELTA_MAT.FORNECEDOR SET SITUACAO = 'I' WHERE CODIGO_FORNECEDOR = :F",
       {{"F", hostdb::kFornecedorInativoEntradaDemo}});
  NoItem(hostdb::kNotaImportacaoDemo, false, [&](Janela& j) {
    ASSERT_TRUE(j.TS_Importacao->TabVisible());
    j.PageControl1->UserSelectTab(j.TS_Importacao);
    EXPECT_EQ(j.DBTxtEsportador->Caption(), "PAMPAS MEAT TRADING S.A.");
    // An inactive supplier is no exporter: its name and entity are cleared.
    vcl::UserReplaceText(j.DBEdtExportador, std::to_string(hostdb::kFornecedorInativoEntradaDemo));
    vcl::UserKey(j.DBEdtExportador, vcl::VK_TAB);
    EXPECT_EQ(Campo(j, "ID_ENTIDADE_EXPORTADOR"), "<nulo>");
    EXPECT_EQ(j.DBTxtEsportador->Caption(), "");
    j.PageControl2->UserSelectTab(j.TS_Adicao);
    EXPECT_EQ(j.cxGrid2->RowCount(), 2);
    j.PageControl2->UserSelectTab(j.TS_Geral);
    EXPECT_TRUE(j.DBEValorAdicionalRenovacao->Visible());
    testsupport::Screenshot(j, "item_entrada_importacao");
    j.rgViaTransporteIntermediador->UserSelect(3);  // Aérea
    EXPECT_EQ(Campo(j, "IMPORT_VALOR_ADICIONAL_RENOV"), "0");
    EXPECT_FALSE(j.DBEValorAdicionalRenovacao->Visible());
    j.rgTipoIntermediador->UserSelect(1);  // por conta e ordem
    EXPECT_TRUE(j.DBIntermediador->Visible());
    Sai(j.DBIntermediador, std::to_string(hostdb::kExportadorDemo));
    EXPECT_EQ(j.DBTxtIntermediador->Caption(), "PAMPAS MEAT TRADING S.A.");
    j.rgTipoIntermediador->UserSelect(0);  // por conta própria
    EXPECT_EQ(Campo(j, "IMPORT_ID_ENTIDADE_INTER"), "<nulo>");
    EXPECT_FALSE(j.DBIntermediador->Visible());
  });
}

TEST_F(MaterialItemTest, AnAdditionNeedsItsNumberAndAManufacturer) {
  NoItem(hostdb::kNotaImportacaoDemo, false, [&](Janela& j) {
    j.PageControl1->UserSelectTab(j.TS_Importacao);
    j.PageControl2->UserSelectTab(j.TS_Adicao);
    dialogos.Modal("F_NotaEntradaDetalheItemAdicao_Novo", [&](vcl::TForm& f) {
      auto& a = dynamic_cast<TF_NotaEntradaDetalheItemAdicao_Novo&>(f);
      testsupport::Screenshot(a, "item_entrada_adicao");
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "O campo número adição deve ser informado!");
      vcl::UserClick(a.B_Grava);
      Sai(a.DBEdit1, "3");
      Sai(a.DBEdtCodFabricante, "999999");
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                      "Código do Fabricante inválido ou não informado!");
      vcl::UserClick(a.B_Grava);
      Sai(a.DBEdtCodFabricante, std::to_string(hostdb::kExportadorDemo));
      vcl::UserClick(a.DBEdit3);
      vcl::UserClick(a.B_Grava);
    });
    vcl::UserClick(j.SpeedButton12);
    EXPECT_EQ(dialogos.Pending(), 0);
    EXPECT_EQ(j.cxGrid2->RowCount(), 3);
  });
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_MAT.ITEM_ENTRADA_ADICAO A JOIN ZELTA_MAT.ITEM_ENTRADA I"
                   " ON I.SEQUENCIAL_ITEM_ENTRADA = A.SEQUENCIAL_ITEM_ENTRADA"
                   " WHERE I.SEQUENCIAL_NOTA_ENTRADA = :N AND A.NUMERO_ADICAO = 3"
                   " AND A.CODIGO_FABRICANTE = :F",
                   {{"N", Chave(hostdb::kNotaImportacaoDemo)}, {"F", hostdb::kExportadorDemo}})
                .AsInteger(),
            1);
}

// The additions grid is not typed in: its pop-up menu adds, changes and deletes through the
// addition dialog, as the buttons do.
TEST_F(MaterialItemTest, TheAdditionsMenuWorksLikeItsButtons) {
  const rtl::Variant nota = rtl::Variant(Chave(hostdb::kNotaImportacaoDemo));
  auto descontos = [&] {
    return Linhas(
        "SELECT A.NUMERO_ADICAO, A.DESCONTO FROM ZELTA_MAT.ITEM_ENTRADA_ADICAO A"
        "  JOIN ZELTA_MAT.ITEM_ENTRADA I ON I.SEQUENCIAL_ITEM_ENTRADA = A.SEQUENCIAL_ITEM_ENTRADA"
        " WHERE I.SEQUENCIAL_NOTA_ENTRADA = :N ORDER BY A.NUMERO_ADICAO",
        {{"N", nota}});
  };
  const std::string antes = descontos();
  NoItem(hostdb::kNotaImportacaoDemo, false, [&](Janela& j) {
    j.PageControl1->UserSelectTab(j.TS_Importacao);
    j.PageControl2->UserSelectTab(j.TS_Adicao);
    ASSERT_EQ(j.cxGrid2->RowCount(), 2);
    vcl::TPopupMenu* menu = j.cxGrid2->PopupMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->Items()->Count(), 3);
    EXPECT_EQ(menu->Items()->Items(0)->Caption(), "Adiciona");
    EXPECT_EQ(menu->Items()->Items(1)->Caption(), "Modifica");
    EXPECT_EQ(menu->Items()->Items(2)->Caption(), "Exclui");
    auto adicao = [&](const std::function<void(TF_NotaEntradaDetalheItemAdicao_Novo&)>& f) {
      dialogos.Modal("F_NotaEntradaDetalheItemAdicao_Novo", [f](vcl::TForm& form) {
        f(dynamic_cast<TF_NotaEntradaDetalheItemAdicao_Novo&>(form));
      });
    };
    // The second addition's discount changed.
    j.cxGrid2->UserClickCell(1, 0);
    adicao([&](TF_NotaEntradaDetalheItemAdicao_Novo& a) {
      EXPECT_EQ(a.DBEdit1->Text(), j.cxGrid2->CellText(1, 0));
      Sai(a.DBEdit3, "7,25");
      vcl::UserClick(a.B_Grava);
    });
    vcl::UserChoose(menu->Items()->Items(1));
    EXPECT_EQ(j.cxGrid2->CellText(1, 2), "7,25");
    // A third one added.
    adicao([&](TF_NotaEntradaDetalheItemAdicao_Novo& a) {
      EXPECT_EQ(a.DBEdit1->Text(), "");
      Sai(a.DBEdit1, "9");
      Sai(a.DBEdtCodFabricante, std::to_string(hostdb::kExportadorDemo));
      vcl::UserClick(a.B_Grava);
    });
    vcl::UserChoose(menu->Items()->Items(0));
    ASSERT_EQ(j.cxGrid2->RowCount(), 3);
    // And deleted again, after the confirmation.
    int nova = -1;
    for (int i = 0; i < j.cxGrid2->RowCount(); ++i)
      if (j.cxGrid2->CellText(i, 0) == "9") nova = i;
    ASSERT_GE(nova, 0);
    j.cxGrid2->UserClickCell(nova, 0);
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, "Deseja excluir registro?");
    vcl::UserChoose(menu->Items()->Items(2));
    EXPECT_EQ(j.cxGrid2->RowCount(), 2);
    EXPECT_EQ(dialogos.Pending(), 0);
  });
  EXPECT_EQ(antes, "1|0;2|12,5;");
  EXPECT_EQ(descontos(), "1|0;2|7,25;");
}

TEST_F(MaterialItemTest, AMissingDeclarationFieldOpensItsPageWithItsControlFocused) {
  struct Caso {
    std::vector<const char*> campos;  // cleared; the first of them in the checks' order is told
    const char* mensagem;
    const char* pagina;  // TabSheet3 or TabSheet11
    const char* controle;
  } const casos[] = {
      {{"TIPO_DI"}, "Para nota de importação é necessário informar o Tipo DI!", "TabSheet3",
       "cxDBRadioGroup2"},
      {{"NUMERO_DI"}, "Para nota de importação é necessário informar o Número DI!", "TabSheet3",
       "DBEdit62"},
      {{"DATA_REGISTRO_DI"}, "Para nota de importação é necessário informar a Data Registro DI!",
       "TabSheet3", "cxDBDateEdit1"},
      {{"ID_ENTIDADE_EXPORTADOR"}, "Código do exportador incorreto ou não informado!",
       "TabSheet3", "DBEdtExportador"},
      {{"UF_DESEMBARACO"}, "Para nota de importação é necessário informar a UF Desembaraço!",
       "TabSheet3", "DBEdit66"},
      {{"LOCAL_DESEMBARACO"},
       "Para nota de importação é necessário informar o Local Desembaraço!", "TabSheet3",
       "DBEdit67"},
      {{"DATA_DESEMBARACO"}, "Para nota de importação é necessário informar a Data Desembaraco!",
       "TabSheet3", "cxDBDateEdit2"},
      {{"BASE_CALCULO_IMPORTACAO"},
       "Para nota de importação é necessário informar a base de Cálculo do Imposto de "
       "Importação!",
       "TabSheet11", "DBEdit26"},
      {{"DESPESAS_ADUANEIRAS"},
       "Para nota de importação é necessário informar o valor de despesas aduaneiras!",
       "TabSheet11", "DBEdit36"},
      {{"IOF"},
       "Para nota de importação é necessário informar o imposto sobre operações financeiras "
       "(IOF)!",
       "TabSheet11", "DBEdit64"},
      // Several missing: the values' page waits for the declaration's.
      {{"IOF", "LOCAL_DESEMBARACO", "DATA_DESEMBARACO"},
       "Para nota de importação é necessário informar o Local Desembaraço!", "TabSheet3",
       "DBEdit67"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.campos.front());
    NoItem(hostdb::kNotaImportacaoDemo, false, [&](Janela& j) {
      j.Item().Edit();
      for (const char* campo : c.campos) j.Item().FieldByName(campo)->Clear();
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, c.mensagem);
      vcl::UserClick(j.B_Grava);
      EXPECT_EQ(dialogos.Pending(), 0);
      EXPECT_EQ(j.PageControl1->ActivePage(), j.TS_Importacao);
      EXPECT_EQ(j.PageControl2->ActivePage()->Name(), c.pagina);
      ASSERT_NE(j.ActiveControl(), nullptr);
      EXPECT_EQ(j.ActiveControl()->Name(), c.controle);
    });
  }
}

TEST_F(MaterialItemTest, TheClearanceStateMayNotBeAbroad) {
  NoItem(hostdb::kNotaImportacaoDemo, false, [&](Janela& j) {
    j.Item().Edit();
    j.Item().FieldByName("UF_DESEMBARACO")->SetValue(std::string("EX"));
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "UF do desembaraço deve ser diferente de EX!");
    vcl::UserClick(j.B_Grava);
    EXPECT_EQ(dialogos.Pending(), 0);
    EXPECT_EQ(j.PageControl1->ActivePage(), j.TS_Importacao);
    EXPECT_EQ(j.ActiveControl(), j.DBEdit66);
  });
}

}  // namespace
