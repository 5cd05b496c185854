// The import window's links as the clerk makes them: purchase orders of the issuer's family
// picked from the older search dialog and kept in the hidden memo, return bulletins of the
// customer the issuer is, cattle orders, the removals confirmed, and how the documents a CT-e
// refers to are drawn; then the services the bookings call around the links.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

#include "frame/search/U_PesquisaGlobal.h"
#include "frame/search/U_PesquisaGlobal5.h"
#include "inbound/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "inbound/import/VinculosImportacaoXml.h"
#include "platform/vcl/Simulate.h"
#include "tests/inbound/NotasEntradaFixture.h"
#include "tests/inbound/import/XmlImportacaoFixture.h"
#include "tests/support/ChamadorImportacaoXml.h"
#include "tests/support/Screenshot.h"

namespace {

using TJanela = TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;
using Textos = std::vector<std::string>;
using vcl::DialogKind;

constexpr const char* kJanela = "F_Nota_Entrada_DE_PARA_Produtos_V3_Novo";
constexpr const char* kExclusao = "Confirma exclusão do registro selecionado?";
constexpr std::int64_t kFornecedor = 887001;  // the demo supplier the NF-e comes from
constexpr std::int64_t kFilial = 69401;       // a branch of its registry family
constexpr std::int64_t kOutro = 69402;        // a supplier of another family

class VinculosImportacaoXml : public NotasEntradaTest {
 public:
  VinculosImportacaoXml() : dono(std::make_unique<vcl::TComponent>(nullptr)) {
    ImportacaoAutomatica = false;
    // A category of each kind of links: orders, bulletins, cattle orders.
    for (auto [id, boletim, animais] : {std::tuple{69401, 0, 0}, {69402, 1, 0}, {69403, 0, 1}})
      Exec(
          "INSERT INTO ZELTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO,"
          " SOLICITAR_BOLETIM_OCORRENCIA, EXIGE_ORDEM_COMPRA_ANIMAIS, OBRIGATORIO_ORDEM_COMPRA)"
          " VALUES (:I, :D, :B, :A, :O)",
          {{"I", id},
           {"D", "CATEGORIA DE VÍNCULOS " + std::to_string(id)},
           {"B", boletim},
           {"A", animais},
           {"O", id == 69401 ? 1 : 0}});
    const std::string matriz = xmlteste::CnpjFornecedor();
    Exec(
        "INSERT INTO ZELTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC, CGC_MATRIZ, UF,"
        " SITUACAO) VALUES (:C, 'FRIGOMAQ FILIAL SERRA', :CGC, :M, 'RS', 'A')",
        {{"C", kFilial}, {"CGC", hostdb::CnpjComDigitos("112223330002")}, {"M", matriz}});
    Exec(
        "INSERT INTO ZELTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC, UF, SITUACAO)"
        " VALUES (:C, 'METALÚRGICA VALE DO TAQUARI LTDA', :CGC, 'RS', 'A')",
        {{"C", kOutro}, {"CGC", hostdb::CnpjComDigitos("445556660001")}});
    Exec(
        "INSERT INTO ZELTA_MAT.GRUPO (CODIGO_FAMILIA, CODIGO_GRUPO, DESCRICAO)"
        " VALUES (694, 1, 'FERRAMENTAS')");
    Exec(
        "INSERT INTO ZELTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA,"
        " CODIGO_FAMILIA, CODIGO_GRUPO) VALUES (69401, 'FACA DE DESOSSA', 'UN', 694, 1)");
    Exec("INSERT INTO ZELTA_FIN.INDICE (CODIGO_INDICE, DESCRICAO) VALUES (694, 'DÓLAR')");
    Exec("INSERT INTO ZELTA_FIN.INDICE_VALOR (CODIGO_INDICE, DATA, VALOR) VALUES (694, :D, 5)",
         {{"D", Hoje() - 10}});
  }
  ~VinculosImportacaoXml() override {
    ImportacaoAutomatica = false;
    EXPECT_EQ(dono->ComponentCount(), 0);
  }

  struct TOrdem {
    std::int64_t numero;
    std::int64_t fornecedor = kFornecedor;
    int enviada = 1;
    const char* aprovado = "S";
    bool baixada = false;
    double quantidade = 10, recebida = 0;
    int itemAprovado = 1;
    int direta = 0;
    std::int64_t indice = 0;
  };
  // An order of 2026 of company 1, document "2026/<number>", of one item of 10.00 each.
  void Ordem(const TOrdem& o) {
    Exec(
        "INSERT INTO ZELTA_MAT.ORDEM_COMPRA (SEQUENCIAL_ORDEM_COMPRA, CODIGO_EMPRESA,"
        " ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, NUMERO_ORDEM, CODIGO_FORNECEDOR, DATA_EMISSAO,"
        " PREVISAO_ENTREGA, VALOR_TOTAL, CODIGO_INDICE, CODIGO_EMPENHO, ENVIADA, APROVADO,"
        " DATA_BAIXA, DIRETA) VALUES (:S, 1, 2026, :N, :D, :F, :E, :P, 100, :I, 3101, :EV, :AP,"
        " :B, :DI)",
        {{"S", o.numero},
         {"N", o.numero},
         {"D", "2026/" + std::to_string(o.numero)},
         {"F", o.fornecedor},
         {"E", Hoje() - 30},
         {"P", Hoje() - 3},
         {"I", o.indice ? rtl::Variant(o.indice) : rtl::Variant()},
         {"EV", o.enviada},
         {"AP", std::string(o.aprovado)},
         {"B", o.baixada ? rtl::Variant(Hoje() - 1) : rtl::Variant()},
         {"DI", o.direta}});
    Exec(
        "INSERT INTO ZELTA_MAT.ITEM_COMPRA (SEQUENCIAL_ITEM_COMPRA, SEQUENCIAL_ORDEM_COMPRA,"
        " CODIGO_MATERIAL, QUANTIDADE, QUANTIDADE_RECEBIDA, VALOR_UNITARIO, APROVADO)"
        " VALUES (:S, :S, 69401, :Q, :R, 10, :A)",
        {{"S", o.numero}, {"Q", o.quantidade}, {"R", o.recebida}, {"A", o.itemAprovado}});
  }

  // The demo supplier's NF-e (or the demo carrier's CT-e) through the XML-import dialog;
  // `passo` works the window. The supplier's open advances are offered first and the clerk
  // keeps the document's due dates.
  void Abre(const std::function<void(TJanela&)>& passo, bool cte = false) {
    if (!cte) dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo, xmlteste::kAdiantamentos);
    dialogos.Modal(kJanela, [passo](vcl::TForm& f) {
      passo(dynamic_cast<TJanela&>(f));
      f.SetModalResult(vcl::mrCancel);
    });
    if (cte) {
      xmlteste::TCTe c;
      c.numero = 69451;
      c.fats = {"100.00"};
      EXPECT_TRUE(testsupport::ImportaCTeArquivo(dono.get(), c.Xml(), 1).mostrada);
      return;
    }
    xmlteste::TNFe nfe;
    nfe.numero = 69401;
    EXPECT_TRUE(
        testsupport::ImportaNFePorChave(dono.get(), nfe.Xml(), 1, nfe.ChaveAcesso()).mostrada);
  }
  // The clerk gives the entry date and a category whose items were mapped before: the
  // category's boxes show, nothing is loaded again.
  static void Categoria(TJanela& j, std::int64_t categoria) {
    vcl::UserTypeDate(j.edt_Data, Hoje());
    j.old_Categoria = static_cast<double>(categoria);
    // The number field takes no Ctrl+A: its text is selected with Home and Shift+End.
    vcl::UserKey(j.edt_CategoriaEntrada, vcl::VK_HOME);
    vcl::UserKey(j.edt_CategoriaEntrada, vcl::VK_END, vcl::ssShift);
    j.edt_CategoriaEntrada->UserType(std::to_string(categoria));
    vcl::UserKey(j.edt_CategoriaEntrada, vcl::VK_TAB);
  }

  // The older search dialog's answer: what it offers (first column), then the row whose
  // `coluna` is `valor`, or a cancel when `valor` is null.
  void EscolheOrdem(Textos& oferecidos, const std::string& valor) {
    dialogos.Modal("", [&oferecidos, valor](vcl::TForm& form) {
      auto& f = dynamic_cast<TF_PesquisaGlobal&>(form);
      testsupport::Screenshot(f, "importacao_xml_pesquisa_ordem_compra");
      oferecidos.clear();
      for (f.Query->First(); !f.Query->Eof(); f.Query->Next())
        if (f.Query->FieldByName("Ordem Compra")->AsString().starts_with("2026/694"))
          oferecidos.push_back(f.Query->FieldByName("Ordem Compra")->AsString() + "|" +
                               rtl::Trim(f.Query->FieldByName("Valor")->AsString()) + "|" +
                               rtl::Trim(f.Query->FieldByName("Vr.Pendente")->AsString()));
      if (valor.empty()) {
        vcl::UserClick(f.B_Cancela);
        return;
      }
      ASSERT_TRUE(f.Query->Locate("Documento", rtl::Variant(valor)));
      vcl::UserClick(f.B_OK);
    });
  }
  // The word-search dialog's answer: the first column of each row offered, then the row whose
  // first column is `codigo` (a cancel for null).
  void Escolhe(Textos& oferecidos, const rtl::Variant& codigo) {
    dialogos.Modal("", [&oferecidos, codigo](vcl::TForm& form) {
      auto& f = dynamic_cast<TF_PesquisaGlobal5&>(form);
      testsupport::Screenshot(f, "importacao_xml_pesquisa_boletim");
      oferecidos.clear();
      for (f.Query->First(); !f.Query->Eof(); f.Query->Next())
        oferecidos.push_back(f.Query->Fields()[0]->AsString());
      if (codigo.IsNull()) {
        vcl::UserClick(f.B_Cancela);
        return;
      }
      ASSERT_TRUE(f.Query->Locate(f.Query->Fields()[0]->FieldName(), codigo));
      vcl::UserClick(f.B_OK);
    });
  }
  // The memo's lines that name an order.
  static Textos Linhas(const vcl::TMemo& memo) {
    Textos r;
    for (int i = 0; i < memo.Lines()->Count(); ++i)
      if (!rtl::Trim((*memo.Lines())[i]).empty()) r.push_back((*memo.Lines())[i]);
    return r;
  }
  // A link table's rows as "column|column|...", every field as text.
  static Textos Linhas(data::TMemoryTable& t, std::initializer_list<const char*> campos) {
    Textos r;
    for (t.First(); !t.Eof(); t.Next()) {
      std::string l;
      for (const char* c : campos)
        l += (l.empty() ? "" : "|") +
             (t.FieldByName(c)->IsNull() ? "" : t.FieldByName(c)->AsString());
      r.push_back(l);
    }
    return r;
  }

  std::unique_ptr<vcl::TComponent> dono;
};

TEST_F(VinculosImportacaoXml, PurchaseOrdersOfTheIssuersFamilyAreLinkedAndKeptInTheMemo) {
  Ordem({.numero = 69401, .indice = 694});  // valued in the index: 5 x 100.00
  Ordem({.numero = 69402, .fornecedor = kFilial, .recebida = 4, .direta = 1});
  Ordem({.numero = 69403, .enviada = 0});
  Ordem({.numero = 69404, .aprovado = "N"});
  Ordem({.numero = 69405, .baixada = true});
  Ordem({.numero = 69406, .recebida = 10});
  Ordem({.numero = 69407, .itemAprovado = 0});
  Ordem({.numero = 69408, .fornecedor = kOutro});
  // The supplier's quotation in the order's process names the payment condition of 69401;
  // 69402 has only its own schedule.
  Exec(
      "UPDATE ZELTA_MAT.ORDEM_COMPRA SET ANO_PROCESSO = 2026, NUMERO_PROCESSO = 694"
      " WHERE SEQUENCIAL_ORDEM_COMPRA = 69401");
  Exec("INSERT INTO ZELTA_MAT.PROCESSO_COMPRA (ANO_PROCESSO, NUMERO_PROCESSO) VALUES (2026, 694)");
  Exec(
      "INSERT INTO ZELTA_MAT.COTACAO_COMPRA (ID_COTACAO_COMPRA, ANO_PROCESSO, NUMERO_PROCESSO)"
      " VALUES (694, 2026, 694)");
  Exec(
      "INSERT INTO ZELTA_MAT.CONDICAO_PAGAMENTO_COMPRA (ID_CONDICAO_PAGAMENTO_COMPRA, DESCRICAO)"
      " VALUES (694, '28 DIAS DA ENTREGA COM DESCONTO DE PONTUIDADE DE DOIS POR CENTO')");
  Exec(
      "INSERT INTO ZELTA_MAT.COTACAO_COMPRA_FORNECEDOR (ID_COTACAO_COMPRA_FORNECEDOR,"
      " ID_COTACAO_COMPRA, CODIGO_FORNECEDOR, ID_CONDICAO_PAGAMENTO_COMPRA)"
      " VALUES (694, 694, :F, 694)",
      {{"F", kFornecedor}});
  for (auto [id, dias] : {std::pair{69401, 30}, {69402, 60}})
    Exec(
        "INSERT INTO ZELTA_MAT.FORMA_PAGAMENTO_COMPRA (ID_FORMA_PAGAMENTO_COMPRA,"
        " SEQUENCIAL_ORDEM_COMPRA, DIAS, PERCENTUAL) VALUES (:I, 69402, :D, 50)",
        {{"I", id}, {"D", dias}});
  Abre([&](TJanela& j) {
    Categoria(j, 69401);
    ASSERT_TRUE(j.gbOrdemCompra->Visible());
    EXPECT_EQ(j.b_add_ordem->Hint(), "Adiciona registro ");
    Textos oferecidos;
    EscolheOrdem(oferecidos, "2026/69401");
    vcl::UserClick(j.b_add_ordem);
    EXPECT_EQ(oferecidos, (Textos{"2026/69401|500,00|500,00", "2026/69402|100,00|60,00"}));
    EscolheOrdem(oferecidos, "2026/69402");
    vcl::UserClick(j.b_add_ordem);
    // The same order again: a second row, the memo names it twice.
    EscolheOrdem(oferecidos, "2026/69401");
    vcl::UserClick(j.b_add_ordem);
    EXPECT_EQ(
        Linhas(*j.RxMemoryOrdemCompra,
               {"ANO_ORDEM_COMPRA", "NUMERO_ORDEM_COMPRA", "CODIGO_EMPENHO", "PRAZO_PAGAMENTO"}),
        (Textos{"2026|69401|3101|28 DIAS DA ENTREGA COM DESCONTO DE PONTU", "2026|69402|3101|30/60",
                "2026|69401|3101|28 DIAS DA ENTREGA COM DESCONTO DE PONTU"}));
    EXPECT_EQ(Linhas(*j.Memo_OrdemCompra), (Textos{"2026/69401", "2026/69402", "2026/69401"}));
    // The first order linked is not a direct one.
    EXPECT_EQ(j.ordemCompraDireta, 0);
    testsupport::Screenshot(j, "importacao_xml_ordens_compra");

    // A search closed without a choice changes nothing.
    EscolheOrdem(oferecidos, "");
    vcl::UserClick(j.b_add_ordem);
    EXPECT_EQ(j.RxMemoryOrdemCompra->RecordCount(), 3);

    // Removing the first row: No keeps it, Yes takes it and the memo with it.
    j.RxMemoryOrdemCompra->First();
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo, kExclusao);
    vcl::UserClick(j.b_exclui_ordem);
    EXPECT_EQ(j.RxMemoryOrdemCompra->RecordCount(), 3);
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, kExclusao);
    vcl::UserClick(j.b_exclui_ordem);
    EXPECT_EQ(Linhas(*j.Memo_OrdemCompra), (Textos{"2026/69402", "2026/69401"}));
    // The grid's menu removes orders too, not payables.
    j.RxMemoryOrdemCompra->Last();
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, kExclusao);
    vcl::UserChoose(j.grdOrdemCompra->PopupMenu()->Items()->Items(1));
    EXPECT_EQ(Linhas(*j.Memo_OrdemCompra), (Textos{"2026/69402"}));
    // Now the direct order comes first.
    EXPECT_EQ(j.ordemCompraDireta, 1);
  });
}

TEST_F(VinculosImportacaoXml, ABulletinIsTakenOfTheCustomerTheIssuerIs) {
  auto boletim = [this](std::int64_t id, std::int64_t cliente, int notaEntrada,
                        const char* operacao, int empresa = 1) {
    Exec(
        "INSERT INTO ZELTA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV,"
        " SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, OPERACAO, DATA, CODIGO_CLIENTE, NOTA_ENTRADA,"
        " GERA_RECEPCAO_FISICA) VALUES (:I, :I, :E, :O, :D, :C, :N, 1)",
        {{"I", id},
         {"E", empresa},
         {"O", std::string(operacao)},
         {"D", Hoje() - 5},
         {"C", cliente},
         {"N", notaEntrada}});
  };
  auto item = [this](std::int64_t boletim) {
    Exec(
        "INSERT INTO ZELTA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM (ID_BOLETIM_OCORRENCIA_DEV_ITEM,"
        " ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_ITEM_PEDIDO) VALUES (:I, :I, :I)",
        {{"I", boletim}});
  };
  Abre([&](TJanela& j) {
    Categoria(j, 69402);
    ASSERT_TRUE(j.gbBoletimOcorrencia->Visible());
    // The issuer is no customer.
    Exec("UPDATE ZELTA_FIN.CLIENTE SET ID_ENTIDADE = NULL WHERE ID_ENTIDADE = :E",
         {{"E", j.IdEntidade}});
    j.ClienteBOCodigo = 5;
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Cliente não encontrado! ");
    vcl::UserClick(j.btnAdicionaBO);
    EXPECT_EQ(dialogos.Shown().back().text, "Cliente não encontrado! ");
    EXPECT_EQ(dialogos.Shown().back().type, vcl::mtWarning);
    EXPECT_EQ(j.ClienteBOCodigo, 0);
    EXPECT_TRUE(j.RxMemoryBO->IsEmpty());

    // The issuer as customer 69401, head office of 69402; 69403 of another family.
    const std::string matriz = xmlteste::CnpjFornecedor();
    for (auto [codigo, cnpj, cgcMatriz, entidade] :
         {std::tuple{69401, matriz, std::string(), rtl::Variant(j.IdEntidade)},
          {69402, hostdb::CnpjComDigitos("112223330002"), matriz, rtl::Variant()},
          {69403, hostdb::CnpjComDigitos("445556660001"), std::string(), rtl::Variant()}})
      Exec(
          "INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, CGC,"
          " CGC_MATRIZ) VALUES (:C, :E, :R, :G, :M)",
          {{"C", codigo},
           {"E", entidade},
           {"R", "CLIENTE " + std::to_string(codigo)},
           {"G", cnpj},
           {"M", cgcMatriz.empty() ? rtl::Variant() : rtl::Variant(cgcMatriz)}});
    boletim(69401, 69401, 0, "I");
    boletim(69402, 69402, 0, "P");     // of a branch of the same head office
    boletim(69403, 69401, 0, "");      // without items
    boletim(69404, 69401, 1, "I");     // already taken by an inbound note
    boletim(69405, 69401, 0, "R");     // the goods go out again
    boletim(69406, 69403, 0, "I");     // of another customer
    boletim(69407, 69401, 0, "I", 4);  // of another company
    for (std::int64_t b : {69401, 69402, 69404, 69405, 69406, 69407}) item(b);
    Exec(
        "INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA,"
        " SITUACAO, SEQUENCIAL_PEDIDO) VALUES (69401, 1, 4711, 'I', 69401)");

    Textos oferecidos;
    Escolhe(oferecidos, rtl::Variant(69403));
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                    "Não foram encontrados itens para este B.O. selecionado ! Favor verificar "
                    "este B.O. ");
    vcl::UserClick(j.btnAdicionaBO);
    EXPECT_EQ(oferecidos, (Textos{"69401", "69402", "69403"}));
    EXPECT_EQ(j.ClienteBOCodigo, 69401);
    EXPECT_EQ(j.ClienteBOCnpj, matriz);
    EXPECT_TRUE(j.RxMemoryBO->IsEmpty());

    Escolhe(oferecidos, rtl::Variant(69401));
    vcl::UserClick(j.btnAdicionaBO);
    Escolhe(oferecidos, rtl::Variant(69402));
    vcl::UserClick(j.btnAdicionaBO);
    EXPECT_EQ(Linhas(*j.RxMemoryBO, {"ID_BOLETIM_OCORRENCIA_DEV", "SEQUENCIAL_PEDIDO",
                                     "DESC_RECEPCAO_FISICA", "NF", "TIPO_DEVOLUCAO"}),
              (Textos{"69401|69401|Sim|4711|Integral", "69402|69402|Sim||Parcial"}));
    testsupport::Screenshot(j, "importacao_xml_boletins");

    dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo, kExclusao);
    vcl::UserClick(j.btnExcluiBO);
    EXPECT_EQ(j.RxMemoryBO->RecordCount(), 2);
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, kExclusao);
    vcl::UserClick(j.btnExcluiBO);
    EXPECT_EQ(j.RxMemoryBO->RecordCount(), 1);
  });
}

TEST_F(VinculosImportacaoXml, CattleOrdersWithATotalAreOfferedNewestFirst) {
  Exec(
      "INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, NOME, CPF_CNPJ) VALUES (69401,"
      " 'ANTÔNIO CARLOS BECKER', '52998224725')");
  Exec("INSERT INTO ZELTA_PEC.PECUARISTA (ID_PECUARISTA, ID_ENTIDADE) VALUES (69401, 69401)");
  Exec(
      "INSERT INTO ZELTA_COOP.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, NOME)"
      " VALUES (69401, 'FAZENDA SÃO PEDRO')");
  for (auto [id, valor, dias] : {std::tuple{69401, rtl::Variant(15300.5), 9},
                                 {69402, rtl::Variant(8200.0), 2},
                                 {69403, rtl::Variant(0.0), 1},
                                 {69404, rtl::Variant(), 1}})
    Exec(
        "INSERT INTO ZELTA_PEC.ORDEM_COMPRA_GADO (ID_ORDEM_COMPRA_GADO, CODIGO_EMPRESA,"
        " VALOR_TOTAL, DATA_EMISSAO, ID_PECUARISTA, ID_PROPRIEDADE_RURAL)"
        " VALUES (:I, 1, :V, :D, 69401, 69401)",
        {{"I", id}, {"V", valor}, {"D", Hoje() - dias}});
  Abre([&](TJanela& j) {
    Categoria(j, 69403);
    ASSERT_TRUE(j.gbOrdemCompraAnimais->Visible());
    Textos oferecidos;
    int coluna = -1;
    std::string operador;
    dialogos.Modal("", [&](vcl::TForm& form) {
      auto& f = dynamic_cast<TF_PesquisaGlobal5&>(form);
      coluna = f.ComboBox1->ItemIndex();
      operador = f.ComboBox2->Text();
      for (f.Query->First(); !f.Query->Eof(); f.Query->Next())
        if (f.Query->Fields()[0]->AsString().starts_with("694"))
          oferecidos.push_back(f.Query->Fields()[0]->AsString() + "|" +
                               f.Query->Fields()[1]->AsString());
      ASSERT_TRUE(f.Query->Locate("Número", rtl::Variant(69401)));
      vcl::UserClick(f.B_OK);
    });
    vcl::UserClick(j.btnAdicionaOcAnimais);
    // The search starts on the breeder's name.
    EXPECT_EQ(coluna, 3);
    EXPECT_EQ(operador, "Iniciado");
    EXPECT_EQ(oferecidos, (Textos{"69402|8.200,00", "69401|15.300,50"}));
    EXPECT_EQ(Linhas(*j.RxMemoryOcAnimais,
                     {"ID_ORDEM_COMPRA_GADO", "PECUARISTA", "PROPRIEDADE", "VALOR_TOTAL"}),
              (Textos{"69401|ANTÔNIO CARLOS BECKER|FAZENDA SÃO PEDRO|15300,5"}));
    testsupport::Screenshot(j, "importacao_xml_ordens_gado");
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo, kExclusao);
    vcl::UserClick(j.btnExcluiOcAnimais);
    EXPECT_EQ(j.RxMemoryOcAnimais->RecordCount(), 1);
  });
}

TEST_F(VinculosImportacaoXml, ACteDrawsTheDocumentsItCouldNotFindInColour) {
  struct Caso {
    const char* tipo;
    const char* situacao;
    int naoEncontrada;
    std::optional<vcl::TColor> cor;  // none: the grid's own
    const char* painel;              // the panel shown, with its text
  };
  const std::string curto = "Documento Referenciado não encontrado";
  const std::string longo =
      "Documento referenciado não encontrado em Notas Entrada ou a Nota de Entrada não está "
      "fechada";
  const Caso casos[] = {
      {"Não Encon.", "", 1, vcl::clRed, "entrada curto"},
      {"Entrada", "", 1, vcl::clRed, "entrada longo"},
      {"Entrada", "A", 0, vcl::clRed, "entrada longo"},
      {"Entrada", "F", 0, std::nullopt, ""},
      {"Saida", "C", 0, vcl::clBlue, "saida"},
      {"Saida", "I", 0, std::nullopt, ""},
  };
  auto desenha = [&](TJanela& j, const Caso& c) {
    SCOPED_TRACE(std::string(c.tipo) + "/" + c.situacao);
    j.pnlDocRefNaoEncontrado->SetVisible(false);
    j.pnlDocRefNaoEncontradoSaida->SetVisible(false);
    data::TMemoryTable& d = *j.RxMemoryDocRelacionados;
    d.EmptyTable();
    d.Append();
    d.FieldByName("tipo_doc")->SetAsString(c.tipo);
    d.FieldByName("situacao")->SetAsString(c.situacao);
    d.FieldByName("NotaNaoEncontrada")->SetAsInteger(c.naoEncontrada);
    d.Post();
    // The row as it shows when not selected.
    const vcl::TCellStyle st = j.cxGridDBTableView1->CellPaint(0, 0).Own;
    auto* rotulo = dynamic_cast<vcl::TLabel*>(j.FindComponent("lbDocRefNaoEncontrado"));
    return std::tuple{st.FontColor, j.pnlDocRefNaoEncontrado->Visible(),
                      j.pnlDocRefNaoEncontradoSaida->Visible(), rotulo->Caption()};
  };
  const vcl::TColor propria = vcl::clWindowText;
  Abre(
      [&](TJanela& j) {
        for (const Caso& c : casos) {
          const auto [cor, entrada, saida, texto] = desenha(j, c);
          const std::string painel = c.painel;
          EXPECT_EQ(cor, c.cor.value_or(propria));
          EXPECT_EQ(entrada, painel.starts_with("entrada"));
          EXPECT_EQ(saida, painel == "saida");
          if (painel.starts_with("entrada")) {
            EXPECT_EQ(texto, painel == "entrada curto" ? curto : longo);
          }
        }
        desenha(j, casos[1]);
        testsupport::Screenshot(j, "importacao_xml_documentos_referenciados");
      },
      true);
  // An NF-e's documents are drawn the usual way.
  Abre([&](TJanela& j) {
    const auto [cor, entrada, saida, texto] = desenha(j, casos[0]);
    EXPECT_EQ(cor, propria);
    EXPECT_FALSE(entrada);
    EXPECT_FALSE(saida);
  });
}

// ---------------------------------------------------------------- without the window

TEST_F(VinculosImportacaoXml, TheOrderListIsUnifiedFromTheMemoAndTheGridsDocuments) {
  using importacaoxml::retornaNumeroOrdem;
  Ordem({.numero = 69401});
  Ordem({.numero = 69402, .direta = 1});
  struct Caso {
    const char* texto;
    const char* documento;
  };
  for (const Caso& c : {Caso{"2026/69401", "2026/69401"},
                        {"2026/69402", "2026/69402"},
                        {"2026/", ""},  // shorter than 6 characters: no number, no order
                        {"2026", ""},
                        {"69401", ""},
                        {"2025/69401", ""},
                        {"ABCD/69401", ""},
                        {"", ""}}) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(retornaNumeroOrdem(c.texto), c.documento);
  }
  // The memo's blank lines are dropped, its own kept untrimmed; the grid's rows whose text names
  // an order add that order's document; each once.
  EXPECT_EQ(importacaoxml::unificaOrdensCompra({"2026/69402", "   ", "2026/69401", "2026/69402"},
                                               {"2026/69401", "69401", "2026"}),
            (Textos{"2026/69401", "2026/69402"}));
  EXPECT_EQ(importacaoxml::unificaOrdensCompra({" 2026/69403"}, {}), (Textos{" 2026/69403"}));
  EXPECT_EQ(importacaoxml::unificaOrdensCompra({}, {"69402"}), Textos{});

  using importacaoxml::verificaOrdemCompraDireta;
  EXPECT_EQ(verificaOrdemCompraDireta({}), 0);
  EXPECT_EQ(verificaOrdemCompraDireta({"2026/69409"}), 0);
  EXPECT_EQ(verificaOrdemCompraDireta({"2026/69402"}), 1);
  EXPECT_EQ(verificaOrdemCompraDireta({"2026/69401", "2026/69402"}), 0);
  EXPECT_EQ(verificaOrdemCompraDireta({"2026/69409", " 2026/69402 ", "2026/69401"}), 1);

  EXPECT_TRUE(importacaoxml::categoriaExigeOrdemCompra(69401));
  EXPECT_FALSE(importacaoxml::categoriaExigeOrdemCompra(69402));
  EXPECT_FALSE(importacaoxml::categoriaExigeOrdemCompra(69499));
}

TEST_F(VinculosImportacaoXml, ABulletinsSalesOrderPaidByCardIsSeen) {
  for (auto [especie, tipo] : {std::pair{69401, "CT"}, {69402, "BL"}})
    Exec(
        "INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO)"
        " VALUES (:I, :D, :T)",
        {{"I", especie}, {"D", std::string("ESPÉCIE ") + tipo}, {"T", std::string(tipo)}});
  for (auto [pedido, especie] : {std::pair{69401, 69401}, {69402, 69402}}) {
    Exec(
        "INSERT INTO ZELTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, NUMERO_PEDIDO,"
        " DATA_EMISSAO, CODIGO_CLIENTE, ID_ESPECIE_COBRANCA) VALUES (:P, 1, :P, :D, 1, :E)",
        {{"P", pedido}, {"D", Hoje() - 20}, {"E", especie}});
    Exec(
        "INSERT INTO ZELTA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV,"
        " SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, SEQUENCIAL_NOTA_ENTRADA) VALUES (:P, :P, 1, :N)",
        {{"P", pedido}, {"N", pedido}});
  }
  EXPECT_TRUE(importacaoxml::boPedidoVendaCartao(69401));
  EXPECT_FALSE(importacaoxml::boPedidoVendaCartao(69402));
  EXPECT_FALSE(importacaoxml::boPedidoVendaCartao(69403));
}

TEST_F(VinculosImportacaoXml, AWarehouseNotAllowedRaisesWithoutAClerkAndAsksOtherwise) {
  Exec("INSERT INTO ZELTA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO) VALUES (69401, 12)");
  const std::string texto =
      "ATENÇÃO: O almoxarifado 13 não está permitido para o material/produto 69401!\r\n"
      "Verifique no Cadastro de Materiais, aba Estoque, os almoxarifados permitidos.";
  for (bool automatica : {false, true}) {
    SCOPED_TRACE(automatica);
    ImportacaoAutomatica = automatica;
    EXPECT_TRUE(importacaoxml::almoxarifadoPermitido(12, 69401));
    if (automatica) {
      try {
        importacaoxml::almoxarifadoPermitido(13, 69401);
        ADD_FAILURE() << "no error raised";
      } catch (const rtl::Exception& e) {
        EXPECT_EQ(std::string(e.what()), texto);
      }
    } else {
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, texto);
      EXPECT_FALSE(importacaoxml::almoxarifadoPermitido(13, 69401));
      EXPECT_EQ(dialogos.Shown().back().type, vcl::mtInformation);
    }
  }
  EXPECT_EQ(dialogos.Shown().size(), 1u);
}

TEST_F(VinculosImportacaoXml, ADocumentOf6000CharactersIsStoredWholeInsideTheBookingsTransaction) {
  Exec(
      "INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA,"
      " SITUACAO) VALUES (69401, 1, 69401, 'A')");
  xmlteste::TNFe nfe;
  nfe.numero = 69401;
  std::string xml = nfe.Xml();
  // Padded inside the root to exactly 6,000 characters.
  const std::string fim = "</nfeProc>";
  xml.insert(xml.size() - fim.size(), std::string(6000 - xml.size(), ' '));
  ASSERT_EQ(xml.size(), 6000u);
  data::TDatabase& d = db();
  d.StartTransaction();
  importacaoxml::gravaArquivoXML(69401, xml);
  EXPECT_TRUE(d.InTransaction());
  EXPECT_EQ(
      Texto("SELECT ARQUIVO_XML FROM ZELTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 69401"),
      xml);
  // A note that is not there is no silent success.
  EXPECT_THROW(importacaoxml::gravaArquivoXML(69499, xml), rtl::Exception);
  d.Rollback();
  EXPECT_EQ(
      Texto("SELECT ARQUIVO_XML FROM ZELTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 69401"),
      "<null>");
}

}  // namespace
