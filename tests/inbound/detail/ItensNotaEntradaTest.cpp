// The items tab driven as a clerk, with a double of the item window: the selection box, the
// defaults of a new item, the save with its checks and the work after it, the search, the
// deletion of items with what hangs on them, the recalculation after a note amount changed and
// the multi-row delete against a second clerk.
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>

#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "tests/inbound/JanelaItemEntradaDupla.h"
#include "tests/inbound/NotasEntradaFixture.h"

namespace {

class ItensNotaEntradaTest : public NotasEntradaTest {
 public:
  // The items use the demo's tax situations: taxed (000), exempt (040), with a reduced base
  // (020) and of substitution (010).
  ItensNotaEntradaTest() {
    RegistraJanelaItemEntrada([this](IJanelaNotaEntradaItens& d) {
      auto j = std::make_unique<TJanelaItemDupla>(d);
      janela = j.get();
      return j;
    });
  }
  ~ItensNotaEntradaTest() override { RegistraJanelaItemEntrada(nullptr); }

  // A note of company 1 with items of the given totals (material 5001, 5003 alternately),
  // open, with products equal to their sum.
  std::int64_t NotaComItens(std::int64_t numero, const std::vector<double>& totais,
                            int importada = 0) {
    const std::int64_t base = Chave(45101);
    double soma = 0;
    for (double t : totais) soma += t;
    const std::int64_t nota =
        Scalar("SELECT ZELTA_MAT.SQ_NOTA_ENTRADA.NEXTVAL FROM DUAL").AsInteger();
    Exec(
        "INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA,"
        " CODIGO_FORNECEDOR, NOTA_ENTRADA, SERIE, ESPECIE, DATA_EMISSAO, DATA_ENTRADA,"
        " TOTAL_PRODUTOS, VALOR_TOTAL, DESCONTOS, DESPESAS_ACESSORIAS, FRETE, VALOR_IPI,"
        " SUBSTITUICAO_ICMS, VALOR_SERVICO, SENHA, ORIGEM, CONFERIDA, SITUACAO,"
        " SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_INDICE, ID_MODELO_DOCUMENTO_EFD, TIPO_FRETE,"
        " IMPORTADA, TIPO_DOCUMENTOS_RELACIONADOS, RATEIO_MANUAL, VOUCHER, VOUCHER_UTILIZADO,"
        " VALOR_RESSARCIMENTO, CODIGO_PAIS)"
        " SELECT :K, CODIGO_EMPRESA, CODIGO_FORNECEDOR, :NUM, SERIE, ESPECIE, DATA_EMISSAO,"
        " DATA_ENTRADA, :P, :P, 0, 0, 0, 0, 0, 0, ZELTA_MAT.SQ_SENHA_NOTA.NEXTVAL, 'M', 'N',"
        " 'A', SEQUENCIAL_CATEGORIA_ENTRADA, 1, ID_MODELO_DOCUMENTO_EFD, 'C', :IMP, 'NE', 0, 0,"
        " 0, 0, 55 FROM ZELTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :B",
        {{"K", nota}, {"NUM", numero}, {"P", soma}, {"IMP", importada}, {"B", base}});
    ItensEm(nota, totais);
    return nota;
  }
  // Items of the given totals (material 5001, 5003 alternately) in a note whose own items go.
  void ItensEm(std::int64_t nota, const std::vector<double>& totais) {
    Exec("DELETE FROM ZELTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N", {{"N", nota}});
    double soma = 0;
    for (double t : totais) soma += t;
    Exec(
        "UPDATE ZELTA_MAT.NOTA_ENTRADA SET TOTAL_PRODUTOS = :P, CODIGO_PAIS = 55"
        " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
        {{"P", soma}, {"N", nota}});
    int i = 0;
    for (double t : totais) {
      Exec(
          "INSERT INTO ZELTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
          " CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, DESCRICAO, CODIGO_UNIDADE_MEDIDA, QUANTIDADE,"
          " QUANTIDADE_UND, QUANTIDADE_CONVERSAO, VALOR_UNITARIO, VALOR_UNITARIO_ITEM,"
          " VALOR_TOTAL, VALOR_MERCADORIA, CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA,"
          " ICMS, BASE_CALCULO_ICMS, VALOR_ICMS_NFE, DESCONTO_NOTA, DESPESAS_ACESSORIAS,"
          " ACRESCIMO_NOTA, VALOR_DESCONTO_ITEM, TRIBUTACAO_ALTERADA_MANUAL, CODIGO_BASE_CREDITO,"
          " CODIGO_TIPO_CREDITO)"
          " VALUES (ZELTA_MAT.SQ_ITEM_ENTRADA.NEXTVAL, :N, :M, :A, 'ITEM', 'UN', 1, 1, 1, :V, :V,"
          " :V, :V, 1101, '000', 12, :V, :I, 0, 0, 0, 0, 0, '02', '101')",
          {{"N", nota},
           {"M", i % 2 == 0 ? 5001 : 5003},
           {"A", hostdb::kAlmoxarifadoEntradaDemo},
           {"V", t},
           {"I", std::round(t * 12) / 100}});
      ++i;
    }
  }
  // The note shown in the list (it searches for it by number).
  void NaLista(std::int64_t numero) {
    Abre();
    vcl::UserClick(lista->btnLocaliza);
    ASSERT_TRUE(Lista(numero)) << numero;
  }
  std::vector<double> Valores(std::int64_t nota, const std::string& coluna) {
    std::vector<double> r;
    data::TQuery q(&db());
    q.SetSQLText("SELECT " + coluna +
                 " FROM ZELTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N"
                 " ORDER BY SEQUENCIAL_ITEM_ENTRADA");
    q.ParamByName("N")->SetAsInteger(nota);
    q.Open();
    for (; !q.Eof(); q.Next()) r.push_back(q.Fields()[0]->IsNull() ? -1 : q.Fields()[0]->AsFloat());
    return r;
  }
  // The grid row of the item and the column of the selection box.
  static int ColunaMarca(TF_Nota_Entrada_Detalhe_Novo& d) {
    for (int c = 0; c < d.viewItens->VisibleColumnCount(); ++c)
      if (d.viewItens->VisibleColumns(c)->FieldName == "SELECIONADO") return c;
    return -1;
  }

  TJanelaItemDupla* janela = nullptr;
};

}  // namespace

TEST_F(ItensNotaEntradaTest, TickingABoxOnlyMarksAndTheDeleteTakesTheMarkedItemsOnly) {
  const std::int64_t nota = NotaComItens(47001, {100, 200, 300});
  // Each item holds a retention process row: a deleted item's goes with it.
  Exec(
      "INSERT INTO ZELTA_MAT.ITEM_ENTRADA_PROCESSO (ID_ITEM_ENTRADA_PROCESSO,"
      " SEQUENCIAL_ITEM_ENTRADA, TIPO, VALOR) SELECT SEQUENCIAL_ITEM_ENTRADA, "
      "SEQUENCIAL_ITEM_ENTRADA,"
      " 'P', VALOR_TOTAL FROM ZELTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
      {{"N", nota}});
  const rtl::Variant primeiro = Scalar(
      "SELECT MIN(SEQUENCIAL_ITEM_ENTRADA) FROM ZELTA_MAT.ITEM_ENTRADA WHERE "
      "SEQUENCIAL_NOTA_ENTRADA"
      " = :N",
      {{"N", nota}});
  NaLista(47001);
  NoDetalhe(47001, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    testsupport::Screenshot(d, "nota_entrada_itens");
    ASSERT_EQ(d.Q_Item_Entrada->RecordCount(), 3);
    EXPECT_TRUE(d.b_exclui_item->Enabled());
    const int marca = ColunaMarca(d);
    ASSERT_GE(marca, 0);
    // A tick posts at once and no check runs: the item window is not asked anything.
    d.viewItens->UserToggleCheck(0, marca);
    d.viewItens->UserToggleCheck(2, marca);
    EXPECT_TRUE(janela->Chamadas.empty());
    EXPECT_EQ(d.QuantidadeItensSelecionados(), 2);
    EXPECT_FALSE(d.Q_Item_Entrada->UpdatesPending()) << "a mark writes nothing";
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes,
                    "Deseja excluir todos os registros selecionados?");
    vcl::UserClick(d.b_exclui_item);
    EXPECT_EQ(d.Q_Item_Entrada->RecordCount(), 1);
  });
  EXPECT_EQ(Valores(nota, "VALOR_TOTAL"), std::vector<double>{200});
  EXPECT_EQ(Scalar("SELECT SUM(VALOR) FROM ZELTA_MAT.ITEM_ENTRADA_PROCESSO"
                   " WHERE ID_ITEM_ENTRADA_PROCESSO >= :P",
                   {{"P", primeiro}})
                .AsFloat(),
            200);
}

TEST_F(ItensNotaEntradaTest, TheDeleteAsksWhatItMustAndRefusesAPartOfAnImportedNote) {
  struct Caso {
    const char* nome;
    int importada;
    std::vector<int> marcadas;  // grid rows ticked
    std::vector<std::pair<const char*, vcl::TModalResult>> perguntas;
    std::vector<double> ficam;
  } casos[] = {
      {"nada marcado", 0, {}, {{"Não há ítens selecionados!", vcl::mrOk}}, {10, 20}},
      {"importada, um de dois",
       1,
       {0},
       {{"Selecione Todos os itens para realizar a exclusão.", vcl::mrOk}},
       {10, 20}},
      {"importada, todos",
       1,
       {0, 1},
       {{"Deseja excluir todos os registros selecionados?", vcl::mrYes}},
       {}},
      {"recusada",
       0,
       {1},
       {{"Deseja excluir todos os registros selecionados?", vcl::mrNo}},
       {10, 20}},
  };
  std::int64_t numero = 47100;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const std::int64_t nota = NotaComItens(++numero, {10, 20}, c.importada);
    NaLista(numero);
    NoDetalhe(numero, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
      for (int linha : c.marcadas) d.viewItens->UserToggleCheck(linha, ColunaMarca(d));
      for (const auto& [texto, resposta] : c.perguntas)
        dialogos.Expect(vcl::DialogKind::MessageDlg, resposta, texto);
      vcl::UserClick(d.b_exclui_item);
    });
    EXPECT_EQ(Valores(nota, "VALOR_TOTAL"), c.ficam);
    lista->Free();
    lista = nullptr;
    F_Nota_Entrada_Novo = nullptr;
  }
}

TEST_F(ItensNotaEntradaTest, DifalPayablesGoWithTheLastItemOnly) {
  const std::int64_t nota = NotaComItens(47201, {10, 20});
  if (Exec("UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS SET GERAR_TITULO_PAGAR_DIFAL = 1"
           " WHERE CODIGO_EMPRESA = 1") == 0)
    Exec(
        "INSERT INTO ZELTA_MAT.PARAMETRO_MATERIAIS (CODIGO_EMPRESA, GERAR_TITULO_PAGAR_DIFAL)"
        " VALUES (1, 1)");
  Exec(
      "INSERT INTO ZELTA_MAT.TRIBUTACAO_ENTRADA (ID_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
      " CODIGO_NATUREZA_OPERACAO, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, BASE_CALCULO,"
      " ALIQUOTA, IMPOSTO_CREDITADO, ORIGEM, DIFERENCIAL_ALIQUOTA) VALUES (887301, :N, 1101, 1,"
      " 4, 30, 5, 1.5, 'M', 5)",
      {{"N", nota}});
  const std::int64_t titulo =
      Scalar("SELECT MAX(SEQUENCIAL_TITULO_PAGAR) FROM ZELTA_FIN.TITULO_PAGAR").AsInteger();
  Exec(
      "UPDATE ZELTA_FIN.TITULO_PAGAR SET ID_TRIBUTACAO_ENTRADA = 887301"
      " WHERE SEQUENCIAL_TITULO_PAGAR = :T",
      {{"T", titulo}});
  auto titulos = [&] {
    return Scalar(
               "SELECT COUNT(*) FROM ZELTA_FIN.TITULO_PAGAR WHERE ID_TRIBUTACAO_ENTRADA ="
               " 887301")
        .AsInteger();
  };
  ASSERT_EQ(titulos(), 1);
  NaLista(47201);
  for (int vez = 0; vez < 2; ++vez) {
    NoDetalhe(47201, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
      d.viewItens->UserToggleCheck(0, ColunaMarca(d));
      dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes, "Deseja excluir");
      vcl::UserClick(d.b_exclui_item);
    });
    EXPECT_EQ(titulos(), vez == 0 ? 1 : 0) << "after delete " << vez + 1;
  }
  EXPECT_TRUE(Valores(nota, "VALOR_TOTAL").empty());
}

TEST_F(ItensNotaEntradaTest, TheSearchFindsByCodeOrNameAndEmptiesAnyOtherCode) {
  NotaComItens(47301, {10, 20, 30});
  NaLista(47301);
  NoDetalhe(47301, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    d.Q_Item_Entrada->First();
    d.edtPesquisaItem->UserType("12a");
    EXPECT_EQ(d.edtPesquisaItem->Text(), "");
    d.edtPesquisaItem->UserType("5003");
    EXPECT_EQ(d.Q_Item_Entrada->FieldByName("CODIGO_MATERIAL")->AsInteger(), 5003);
    d.cbPesquisaItem->UserSelect(1);
    EXPECT_EQ(d.edtPesquisaItem->Text(), "");
    d.Q_Item_Entrada->Last();
    d.edtPesquisaItem->UserType("embalagem");
    EXPECT_EQ(d.Q_Item_Entrada->FieldByName("CODIGO_MATERIAL")->AsInteger(), 5001);
  });
}

namespace {

// One check of the item save: what the clerk leaves in the item, what the save shows, where
// the focus goes.
struct TCasoGravacao {
  const char* nome;
  std::function<void(data::TQuery& item)> preenche;
  const char* mensagem;  // nullptr: the item is saved
  std::optional<IJanelaItemEntrada::Controle> foco;
  std::function<void(TF_Nota_Entrada_Detalhe_Novo&, TJanelaItemDupla&)> prepara = nullptr;
  bool soAviso = false;  // the message warns and the item is saved
};

// A valid new item of material 5001 in the supplies warehouse: 2 units of 10.00, exempt.
void ItemValido(data::TQuery& q) {
  auto f = [&q](const char* c) { return q.FieldByName(c); };
  f("CODIGO_MATERIAL")->SetAsInteger(5001);
  f("CODIGO_ALMOXARIFADO")->SetAsInteger(hostdb::kAlmoxarifadoEntradaDemo);
  f("DESCRICAO")->SetAsString("EMBALAGEM PLÁSTICA A VÁCUO 30X40");
  f("CODIGO_UNIDADE_MEDIDA")->SetAsString("UN");
  f("QUANTIDADE_UND")->SetAsFloat(2);
  f("QUANTIDADE_CONVERSAO")->SetAsFloat(2);
  f("VALOR_UNITARIO_ITEM")->SetAsFloat(10);
  f("VALOR_UNITARIO")->SetAsFloat(10);
  f("VALOR_MERCADORIA")->SetAsFloat(20);
  f("VALOR_TOTAL")->SetAsFloat(20);
  f("CODIGO_NATUREZA_OPERACAO")->SetAsFloat(1101);
  f("CODIGO_BASE_CREDITO")->SetAsString("02");
  f("CODIGO_TIPO_CREDITO")->SetAsString("101");
  f("CODIGO_SITUACAO_TRIBUTARIA")->SetAsString("040");
  f("SITUACAO_TRIBUTARIA_IPI")->SetAsString("003");
  f("SITUACAO_TRIBUTARIA_PIS")->SetAsString("70");
}

}  // namespace

TEST_F(ItensNotaEntradaTest, EachCheckOfTheItemSaveRefusesWithItsMessageAndFocus) {
  using C = IJanelaItemEntrada::Controle;
  const std::int64_t nota = Chave(45101);
  Exec("UPDATE ZELTA_MAT.NOTA_ENTRADA SET CODIGO_PAIS = 55 WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
       {{"N", nota}});
  auto valor = [](const char* c, rtl::Variant v) {
    return [c, v](data::TQuery& q) { q.FieldByName(c)->SetValue(v); };
  };
  const TCasoGravacao casos[] = {
      {"válido", [](data::TQuery&) {}, nullptr, std::nullopt},
      {"quantidade zero", valor("QUANTIDADE_UND", 0.0),
       "Quantidade de estoque deve ser maior que ZERO!", C::QuantidadeCompra},
      // Its category moves no stock and demands the order the note lacks: the quantity stays
      // locked at 0 until the order is given, and the clerk is told so.
      {"quantidade zero sem a ordem de compra que a categoria exige", valor("QUANTIDADE_UND", 0.0),
       "Operação não realizada! Ordem de Compra deve ser preenchida, pois na Categoria Informada "
       "é Obrigatório.\rQuantidade de estoque deve ser maior que ZERO!",
       C::QuantidadeCompra,
       [](TF_Nota_Entrada_Detalhe_Novo& d, TJanelaItemDupla&) {
         d.Estoque = 0;
         d.obriga_ordem_compra = 1;
       }},
      {"diferimento acima de 100", valor("ICMS_DIFERIDO", 100.5),
       "ICMS Diferido não pode ser maior 100%", std::nullopt},
      {"diferimento de 100", valor("ICMS_DIFERIDO", 100.0), nullptr, std::nullopt},
      {"diferimento negativo", valor("ICMS_DIFERIDO", -1.0),
       "ICMS Diferido não pode ser Menor que 0(zero)%", std::nullopt},
      {"sem base de crédito", valor("CODIGO_BASE_CREDITO", rtl::Variant()),
       "Base de Crédito não permitido para o CFOP 1101! ", C::BaseCredito},
      {"tipo de crédito fora dos do CFOP", valor("CODIGO_TIPO_CREDITO", std::string("199")),
       "Tipo de Crédito não permitido para o CFOP 1101! ", C::TipoCredito},
      {"CST não cadastrado", valor("CODIGO_SITUACAO_TRIBUTARIA", std::string("099")),
       "Código Situação Tributária de ICMS não cadastrado", std::nullopt},
      {"desembaraço EX", valor("UF_DESEMBARACO", std::string("EX")),
       "UF do desembaraço deve ser diferente de EX!", C::UfDesembaraco},
      {"custo negativo", valor("VALOR_UNITARIO", -0.01),
       "O Custo Médio Unitário não pode ficar negativo!", std::nullopt},
      {"redução sem alíquota",
       [](data::TQuery& q) {
         q.FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->SetAsString("020");
         q.FieldByName("ICMS")->SetAsFloat(12);
         q.FieldByName("VALOR_ICMS_NFE")->SetAsFloat(2.4);
         q.FieldByName("BASE_CALCULO_ICMS")->SetAsFloat(20);
       },
       "é necessário informar a Aliquota de Redução.", C::ReducaoIcms},
      {"almoxarifado de outra empresa",
       valor("CODIGO_ALMOXARIFADO", static_cast<double>(hostdb::kAlmoxarifadoEntradaDemo + 1)),
       "ATENÇÃO: O almoxarifado 8872 não pertence a empresa 1, ou não pertence ao material 5001!",
       std::nullopt},
      {"observação dos livros incompleta", valor("IMPRIME_OBS_LIVROS", 1.0),
       "é obrigatório preencher os campos referente ao ICMS da nota do fornecedor!", std::nullopt},
      {"DIFAL de base dupla sem alíquota interna", valor("DIFERENCIAL_ALIQUOTA", 5.0),
       "Para Forma de Base Calculo Dupla", C::AliquotaInternaDifal,
       [](TF_Nota_Entrada_Detalhe_Novo& d, TJanelaItemDupla&) {
         d.MainTable->FieldByName("FORMA_CALCULO_DIFAL")->SetAsString("D");
       }},
      {"nota de remessa exigida", [](data::TQuery&) {},
       "torna-se obrigatório o preenchimento da "
       "Nota Remessa!",
       C::NotaRemessa,
       [](TF_Nota_Entrada_Detalhe_Novo& d, TJanelaItemDupla&) {
         d.vRealizaApontamentoRetornoNotaRemessa = 1;
       }},
      {"distribuição um centavo abaixo",
       [this, nota](data::TQuery& q) {
         q.FieldByName("APLICACAO_DIRETA")->SetAsInteger(1);
         Exec(
             "INSERT INTO ZELTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA (ID_OBJETO_CUSTO_ITEM_ENTRADA,"
             " SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, VALOR)"
             " VALUES (887401, :N, 5001, :A, 19.99)",
             {{"N", nota}, {"A", hostdb::kAlmoxarifadoEntradaDemo}});
       },
       "O total do rateio custo ( 19,99 ) não confere com o \r\nvalor da nota ( 20,00 ) !",
       std::nullopt, nullptr, true},
      {"CIAP T com 47 parcelas",
       [](data::TQuery& q) {
         for (const auto& [c, v] :
              std::vector<std::pair<const char*, double>>{{"GERAR_CIAP_BEM", 1},
                                                          {"VALOR_BASE_CIAP_BEM", 100},
                                                          {"VALOR_ORIGINAL_CIAP_BEM", 100},
                                                          {"NUMERO_PARCELA_CIAP_BEM", 47}})
           q.FieldByName(c)->SetAsFloat(v);
       },
       "pois a Quantidade de Parcelas é menor que 48", std::nullopt,
       [](TF_Nota_Entrada_Detalhe_Novo&, TJanelaItemDupla& j) {
         j.ControlePatrimonial = 1;
         j.OperacaoPatrimonial = "T";
       }},
      {"CIAP T com 48 parcelas",
       [](data::TQuery& q) {
         for (const auto& [c, v] :
              std::vector<std::pair<const char*, double>>{{"GERAR_CIAP_BEM", 1},
                                                          {"VALOR_BASE_CIAP_BEM", 100},
                                                          {"VALOR_ORIGINAL_CIAP_BEM", 100},
                                                          {"NUMERO_PARCELA_CIAP_BEM", 48}})
           q.FieldByName(c)->SetAsFloat(v);
       },
       nullptr, std::nullopt,
       [](TF_Nota_Entrada_Detalhe_Novo&, TJanelaItemDupla& j) {
         j.ControlePatrimonial = 1;
         j.OperacaoPatrimonial = "T";
       }},
  };
  NaLista(45101);
  for (const TCasoGravacao& c : casos) {
    SCOPED_TRACE(c.nome);
    Exec(
        "DELETE FROM ZELTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA WHERE ID_OBJETO_CUSTO_ITEM_ENTRADA ="
        " 887401");
    const auto antes = Valores(nota, "SEQUENCIAL_ITEM_ENTRADA");
    const auto bensAntes = Scalar("SELECT COUNT(*) FROM ZELTA_MAT.ITEM_ENTRADA_BEM").AsInteger();
    bool recusado = false;
    IJanelaItemEntrada::Controle focado{};
    NoDetalhe(45101, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
      ASSERT_TRUE(d.b_add_item->Enabled());
      if (c.prepara) c.prepara(d, *janela);
      dialogos.Modal("F_Nota_Entrada_Detalhe_Item_Novo", [&](vcl::TForm&) {
        ItemValido(janela->Itens());
        c.preenche(janela->Itens());
        if (c.mensagem) dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, c.mensagem);
        vcl::UserClick(janela->Gravar);
        recusado = janela->RecusadoEmEdicao;
        focado = janela->QualFocado();
        if (!janela->Gravado) janela->SetModalResult(vcl::mrCancel);
      });
      vcl::UserClick(d.b_add_item);
      if (c.mensagem == nullptr) testsupport::Screenshot(*janela, "nota_entrada_item_dupla");
    });
    const auto depois = Valores(nota, "SEQUENCIAL_ITEM_ENTRADA");
    if (c.mensagem && !c.soAviso) {
      EXPECT_TRUE(recusado) << "the item stays in edit";
      EXPECT_EQ(depois, antes) << "nothing written";
      EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZELTA_MAT.ITEM_ENTRADA_BEM").AsInteger(), bensAntes)
          << "the asset written in the save went with it";
      if (c.foco) {
        EXPECT_EQ(focado, *c.foco);
      }
    } else {
      EXPECT_EQ(depois.size(), antes.size() + 1) << "saved";
      EXPECT_TRUE(janela->Erros.empty()) << (janela->Erros.empty() ? "" : janela->Erros[0]);
    }
  }
}

TEST_F(ItensNotaEntradaTest, UnderTheImportFlagTheMarkedChecksRaiseWithoutADialog) {
  const std::int64_t nota = Chave(45101);
  Exec("UPDATE ZELTA_MAT.NOTA_ENTRADA SET CODIGO_PAIS = 55 WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
       {{"N", nota}});
  NaLista(45101);
  const auto antes = Valores(nota, "SEQUENCIAL_ITEM_ENTRADA");
  NoDetalhe(45101, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    dialogos.Modal("F_Nota_Entrada_Detalhe_Item_Novo", [&](vcl::TForm&) {
      ItemValido(janela->Itens());
      janela->Itens().FieldByName("ICMS_DIFERIDO")->SetAsFloat(120);
      vImportacaoAutomatica = true;
      vcl::UserClick(janela->Gravar);
      vImportacaoAutomatica = false;
      janela->SetModalResult(vcl::mrCancel);
    });
    vcl::UserClick(d.b_add_item);
  });
  ASSERT_EQ(janela->Erros.size(), 1u);
  EXPECT_EQ(janela->Erros[0], "Multi CTe importado com inconsistências.");
  EXPECT_EQ(Valores(nota, "SEQUENCIAL_ITEM_ENTRADA"), antes);
}

TEST_F(ItensNotaEntradaTest, ANewItemTakesTheLastItemsCfopAndSituationAndTheIpiOfForeignNotes) {
  const std::int64_t nota = Chave(45101);
  Exec(
      "UPDATE ZELTA_MAT.ITEM_ENTRADA SET CODIGO_SITUACAO_TRIBUTARIA = '020',"
      " CODIGO_NATUREZA_OPERACAO = 1102 WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
      {{"N", nota}});
  struct Caso {
    const char* nome;
    rtl::Variant paisNota;
    rtl::Variant paisEmpresa;
    const char* ipi;  // "" none
  } casos[] = {
      {"nacional", rtl::Variant(55), rtl::Variant(), ""},
      {"estrangeira", rtl::Variant(249), rtl::Variant(), "003"},
      {"empresa 5860", rtl::Variant(55), rtl::Variant(5860), "003"},
  };
  NaLista(45101);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Exec("UPDATE ZELTA_MAT.NOTA_ENTRADA SET CODIGO_PAIS = :P WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
         {{"P", c.paisNota}, {"N", nota}});
    Exec("UPDATE ZELTA.CONFIG_ZELTA SET CODIGO_PAIS_EMPRESA = :P", {{"P", c.paisEmpresa}});
    lista->Q_ConfigZelta->Close();
    lista->Q_ConfigZelta->Open();
    ReabreMantendoPosicao(*lista->Q_Nota_Entrada);
    NoDetalhe(45101, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
      dialogos.Modal("F_Nota_Entrada_Detalhe_Item_Novo", [&](vcl::TForm&) {
        data::TQuery& q = janela->Itens();
        EXPECT_EQ(q.FieldByName("CODIGO_NATUREZA_OPERACAO")->AsFloat(), 1102);
        EXPECT_EQ(q.FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString(), "020");
        EXPECT_EQ(q.FieldByName("SITUACAO_TRIBUTARIA_IPI")->AsString(), c.ipi);
        EXPECT_EQ(q.FieldByName("SITUACAO_TRIBUTARIA_PIS")->AsString(), "70");
        EXPECT_EQ(janela->Chamadas, std::vector<std::string>{"DBEdit18Exit"});
        janela->SetModalResult(vcl::mrCancel);
      });
      vcl::UserClick(d.b_add_item);
    });
    janela->Chamadas.clear();
  }
}

TEST_F(ItensNotaEntradaTest, ASecondClerkDeletingAMarkedItemMeanwhileLeavesTheNoteWhole) {
  const std::int64_t nota = NotaComItens(47401, {10, 20, 30});
  const auto itens = Valores(nota, "SEQUENCIAL_ITEM_ENTRADA");
  NaLista(47401);
  NoDetalhe(47401, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    d.viewItens->UserToggleCheck(0, ColunaMarca(d));
    d.viewItens->UserToggleCheck(1, ColunaMarca(d));
    // The other clerk deletes the second marked item and commits.
    std::unique_ptr<data::TDatabase> outra = db().OpenSecondConnection();
    outra->StartTransaction();
    hostdb::Exec(*outra, "DELETE FROM ZELTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_ITEM_ENTRADA = :I",
                 {{"I", itens[1]}});
    outra->Commit();
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes, "Deseja excluir");
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "Um dos itens selecionados foi excluído por outro usuário. Nenhum item foi "
                    "excluído");
    vcl::UserClick(d.b_exclui_item);
    EXPECT_EQ(d.Q_Item_Entrada->RecordCount(), 2) << "the grid shows what the note holds now";
  });
  EXPECT_EQ(Valores(nota, "VALOR_TOTAL"), (std::vector<double>{10, 30}))
      << "the first marked item stays: the note is never half deleted";
}

// ------------------------------------------------------------------ recalculation

TEST_F(ItensNotaEntradaTest, ChangedExpensesAreSpreadWithTheRemainderOnTheLargestItem) {
  struct Caso {
    const char* nome;
    std::vector<double> itens;
    double produtos;  // the note's products total (items may not add up to it)
    double despesas;
    std::vector<double> partes;
  } casos[] = {
      {"somam a nota", {100, 200, 100}, 400, 10, {2.5, 5, 2.5}},
      {"resto no maior", {100, 100, 100}, 300, 10, {3.34, 3.33, 3.33}},
      {"não somam: sem resto", {100, 100, 100}, 301, 10, {3.32, 3.32, 3.32}},
  };
  std::int64_t numero = 47500;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const std::int64_t nota = NotaComItens(++numero, c.itens);
    Exec("UPDATE ZELTA_MAT.NOTA_ENTRADA SET TOTAL_PRODUTOS = :P WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
         {{"P", c.produtos}, {"N", nota}});
    NaLista(numero);
    NoDetalhe(numero, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
      Digita(d.DBEdit9, rtl::FormatFloat("0.00", c.despesas));
    });
    EXPECT_EQ(Valores(nota, "DESPESAS_ACESSORIAS"), c.partes);
    EXPECT_EQ(Valores(nota, "ACRESCIMO_NOTA"), c.partes);
    EXPECT_GT(Scalar("SELECT COUNT(*) FROM ZELTA_MAT.TRIBUTACAO_ENTRADA WHERE"
                     " SEQUENCIAL_NOTA_ENTRADA = :N AND ORIGEM = 'A'",
                     {{"N", nota}})
                  .AsInteger(),
              0)
        << "the tax lines rebuilt";
    lista->Free();
    lista = nullptr;
    F_Nota_Entrada_Novo = nullptr;
  }
}

TEST_F(ItensNotaEntradaTest, TheRecalculationAsksWhatItMustAndDoesNothingElse) {
  struct Caso {
    const char* nome;
    std::vector<double> itens;
    int manual;            // the first item's taxes changed by hand
    double descontoItem;   // the first item's own discount
    double descontosNota;  // the note's discount already there
    const char* digita;    // new accessory expenses
    std::vector<std::pair<const char*, vcl::TModalResult>> perguntas;
    std::vector<double> despesas, descontos, manuais;
    double despesasNota;  // the note's expenses after leaving the field
  } casos[] = {
      {"sem produtos",
       {},
       0,
       0,
       0,
       "10,00",
       {{"Para informar despesas acessórias o campo Valor Produtos deve ser maior que zero!",
         vcl::mrOk}},
       {},
       {},
       {},
       10},
      {"sem mudança", {100, 100}, 0, 0, 0, "0,00", {}, {0, 0}, {0, 0}, {0, 0}, 0},
      {"manual recusado",
       {100, 100},
       1,
       0,
       0,
       "10,00",
       {{"Existem tributações que foram alteradas manualmente", vcl::mrNo}},
       {0, 0},
       {0, 0},
       {1, 0},
       0},
      {"manual aceito",
       {100, 100},
       1,
       0,
       0,
       "10,00",
       {{"Existem tributações que foram alteradas manualmente", vcl::mrYes}},
       {5, 5},
       {0, 0},
       {0, 0},
       10},
      {"desconto do item barra o da nota",
       {100, 100},
       0,
       5,
       20,
       "10,00",
       {},
       {5, 5},
       {0, 0},
       {0, 0},
       10},
      {"desconto da nota espalhado",
       {100, 100},
       0,
       0,
       20,
       "10,00",
       {},
       {5, 5},
       {10, 10},
       {0, 0},
       10},
  };
  std::int64_t numero = 47600;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const std::int64_t nota = NotaComItens(++numero, c.itens);
    Exec("UPDATE ZELTA_MAT.NOTA_ENTRADA SET DESCONTOS = :D WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
         {{"D", c.descontosNota}, {"N", nota}});
    Exec(
        "UPDATE ZELTA_MAT.ITEM_ENTRADA SET TRIBUTACAO_ALTERADA_MANUAL = :M,"
        " VALOR_DESCONTO_ITEM = :D, VALOR_MERCADORIA = VALOR_TOTAL - :D,"
        " LIBERADO_VALOR_ICMS_NFE = :M"
        " WHERE SEQUENCIAL_ITEM_ENTRADA = (SELECT MIN(SEQUENCIAL_ITEM_ENTRADA) FROM"
        " ZELTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N)",
        {{"M", c.manual}, {"D", c.descontoItem}, {"N", nota}});
    NaLista(numero);
    NoDetalhe(numero, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
      for (const auto& [texto, resposta] : c.perguntas)
        dialogos.Expect(vcl::DialogKind::MessageDlg, resposta, texto);
      Digita(d.DBEdit9, c.digita);
      EXPECT_DOUBLE_EQ(d.MainTable->FieldByName("DESPESAS_ACESSORIAS")->AsFloat(), c.despesasNota);
      if (c.itens.empty()) {
        EXPECT_TRUE(d.DBEdit7->Focused()) << "back to the products total";
      }
    });
    EXPECT_EQ(Valores(nota, "DESPESAS_ACESSORIAS"), c.despesas);
    EXPECT_EQ(Valores(nota, "DESCONTO_NOTA"), c.descontos);
    EXPECT_EQ(Valores(nota, "TRIBUTACAO_ALTERADA_MANUAL"), c.manuais);
    if (!c.manuais.empty() && c.manuais[0] == 0 && c.manual == 1) {
      EXPECT_EQ(Valores(nota, "LIBERADO_VALOR_ICMS_NFE"), (std::vector<double>{0, 0}));
    }
    lista->Free();
    lista = nullptr;
    F_Nota_Entrada_Novo = nullptr;
  }
}

TEST_F(ItensNotaEntradaTest, AFailureAtTheThirdOfFiveItemsLeavesAllFiveAsTheyWere) {
  const std::int64_t nota = NotaComItens(47701, {10, 20, 30, 40, 50});
  int chamadas = 0;
  db().StoredCode().Register("ZELTA_MAT.PKG_ITEM_ENTRADA.ATUALIZAR_DISTRIBUICAO_FINANC",
                             [&chamadas](data::StoredCall&) -> rtl::Variant {
                               if (++chamadas == 3)
                                 throw rtl::Exception("Distribuição do item bloqueada.");
                               return rtl::Variant();
                             });
  NaLista(47701);
  NoDetalhe(47701, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, "Distribuição do item bloqueada.");
    Digita(d.DBEdit9, "15,00");
  });
  EXPECT_EQ(chamadas, 3);
  EXPECT_EQ(Valores(nota, "DESPESAS_ACESSORIAS"), (std::vector<double>{0, 0, 0, 0, 0}));
  EXPECT_EQ(Valores(nota, "ACRESCIMO_NOTA"), (std::vector<double>{0, 0, 0, 0, 0}));
}

TEST_F(ItensNotaEntradaTest, ALotTotalThatDiffersRefusesAModificationButNeverANewItem) {
  const std::int64_t nota = Chave(45101);
  ItensEm(nota, {10, 20});
  Exec("UPDATE ZELTA_MAT.MATERIAL SET UTILIZA_LOTE_VALIDADE = 'S' WHERE CODIGO_MATERIAL = 5003");
  Exec(
      "UPDATE ZELTA_MAT.ITEM_ENTRADA SET SITUACAO_TRIBUTARIA_IPI = '003',"
      " SITUACAO_TRIBUTARIA_PIS = '70' WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
      {{"N", nota}});
  const auto itens = Valores(nota, "SEQUENCIAL_ITEM_ENTRADA");
  Exec(
      "INSERT INTO ZELTA_MAT.LOTE_VALIDADE (ID_LOTE_VALIDADE, SEQUENCIAL_ITEM_ENTRADA,"
      " QUANTIDADE) VALUES (887501, :I, 5)",
      {{"I", itens[1]}});
  NaLista(45101);
  NoDetalhe(45101, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    ASSERT_TRUE(d.Q_Item_Entrada->Locate("SEQUENCIAL_ITEM_ENTRADA", rtl::Variant(itens[1])));
    dialogos.Modal("F_Nota_Entrada_Detalhe_Item_Novo", [&](vcl::TForm&) {
      janela->Itens().FieldByName("VALOR_TOTAL")->SetAsFloat(21);
      dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                      "Quantidade da Nota divergente da Quantidade do Lote!");
      vcl::UserClick(janela->Gravar);
      EXPECT_TRUE(janela->RecusadoEmEdicao);
      janela->SetModalResult(vcl::mrCancel);
    });
    vcl::UserClick(d.b_modifica_item);
    // A new item of the same material has no lots yet: it is saved.
    dialogos.Modal("F_Nota_Entrada_Detalhe_Item_Novo", [&](vcl::TForm&) {
      ItemValido(janela->Itens());
      janela->Itens().FieldByName("CODIGO_MATERIAL")->SetAsInteger(5003);
      vcl::UserClick(janela->Gravar);
      EXPECT_TRUE(janela->Gravado);
    });
    vcl::UserClick(d.b_add_item);
  });
  EXPECT_EQ(Valores(nota, "VALOR_TOTAL"), (std::vector<double>{10, 20, 20}));
}

TEST_F(ItensNotaEntradaTest, TheUnitCostRefreshIsDecidedByTheFirstItem) {
  struct Caso {
    const char* nome;
    const char* icmsPrimeiro;
    int refrescados;
  } casos[] = {{"primeiro isento", "040", 0}, {"primeiro tributado", "000", 2}};
  const std::int64_t nota = Chave(45101);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    ItensEm(nota, {10, 20});
    Exec(
        "UPDATE ZELTA_MAT.ITEM_ENTRADA SET SITUACAO_TRIBUTARIA_IPI = '003',"
        " SITUACAO_TRIBUTARIA_PIS = '70', CODIGO_SITUACAO_TRIBUTARIA = CASE WHEN"
        " SEQUENCIAL_ITEM_ENTRADA = (SELECT MIN(SEQUENCIAL_ITEM_ENTRADA) FROM"
        " ZELTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N) THEN :C ELSE '000' END,"
        " ICMS = 12, VALOR_ICMS_NFE = 1.2 WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
        {{"N", nota}, {"C", c.icmsPrimeiro}});
    NaLista(45101);
    NoDetalhe(45101, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
      janela->Chamadas.clear();
      d.atualizaDadosCustoMedioUnitario();
      // Each item refreshed is posted again through the save's checks.
      EXPECT_EQ(std::count(janela->Chamadas.begin(), janela->Chamadas.end(), "verifica_situacao"),
                c.refrescados);
      EXPECT_EQ(d.solicita_boletim_ocorrencia, 0);
    });
    lista->Free();
    lista = nullptr;
    F_Nota_Entrada_Novo = nullptr;
  }
}

// What the item window asks of the detail window, through the interface alone.
TEST_F(ItensNotaEntradaTest, TheItemWindowReachesTheNotesChecksThroughItsInterface) {
  NotaComItens(48001, {10});
  Exec("UPDATE ZELTA_MAT.ESTOQUE SET ATIVO = 0 WHERE CODIGO_MATERIAL = 5003");
  NaLista(48001);
  NoDetalhe(48001, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    IJanelaNotaEntradaItens& detalhe = janela->Detalhe();
    EXPECT_EQ(&detalhe.Itens(), d.Q_Item_Entrada);
    EXPECT_EQ(&detalhe.Nota(), d.MainTable);
    EXPECT_EQ(detalhe.ValidaAlmoxarifado(hostdb::kAlmoxarifadoEntradaDemo, 1, 5001),
              "ALMOXARIFADO DE INSUMOS");
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "Operação não permitida! Almoxarifado 8871 desativado para o Material 5003! "
                    "Verifique o cadastro de Materiais!");
    EXPECT_EQ(detalhe.ValidaAlmoxarifado(hostdb::kAlmoxarifadoEntradaDemo, 1, 5003), "");
    // An item's own discount closes the note's discount field.
    Exec(
        "UPDATE ZELTA_MAT.ITEM_ENTRADA SET VALOR_DESCONTO_ITEM = 1.5 WHERE"
        " SEQUENCIAL_NOTA_ENTRADA = :N",
        {{"N", d.SequencialNota()}});
    detalhe.configurarCampoDesconto("S", 0, 0);
    EXPECT_FALSE(detalhe.CampoDescontoNota()->Enabled());
    EXPECT_DOUBLE_EQ(d.MainTable->FieldByName("DESCONTOS")->AsFloat(), 1.5);
    detalhe.configurarCampoDesconto("N", -1.5, 0);
    EXPECT_TRUE(detalhe.CampoDescontoNota()->Enabled());
  });
}
