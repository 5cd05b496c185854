// The header's expense contract and commission closings, as a clerk types and searches them:
// only what no other note holds is offered, and the closings' start time is kept by the exit
// checks while the searches go by its day.
#include "frame/search/U_PesquisaGlobal5.h"
#include "tests/inbound/NotasEntradaFixture.h"

namespace {

class ContratoTest : public NotasEntradaTest {
 public:
  // The purchase category of the demo notes asks for a contract, or for a closing.
  void Categoria(const char* flag) {
    Exec(std::string("UPDATE ZELTA_MAT.CATEGORIA_NOTA_ENTRADA SET ") + flag +
             " = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :C",
         {{"C", hostdb::kCategoriaCompraDemo}});
  }
  std::int64_t Contrato(std::int64_t id, const char* descricao) {
    if (Scalar("SELECT COUNT(*) FROM ZELTA_FIN.TIPO_CONTRATO WHERE ID_TIPO_CONTRATO = 887")
            .AsInteger() == 0)
      Exec(
          "INSERT INTO ZELTA_FIN.TIPO_CONTRATO (ID_TIPO_CONTRATO, TIPO, DESCRICAO)"
          " VALUES (887, 'LO', 'LOCAÇÃO')");
    Exec(
        "INSERT INTO ZELTA_FIN.CONTRATO (ID_CONTRATO, ID_TIPO_CONTRATO, CODIGO_FORNECEDOR,"
        " DESCRICAO, CODIGO_EMPRESA) VALUES (:I, 887, :F, :D, 1)",
        {{"I", id}, {"F", hostdb::kFornecedorEntradaDemo}, {"D", std::string(descricao)}});
    return id;
  }
  std::int64_t Parcela(std::int64_t contrato, const char* numero, double valor, int dias,
                       bool pago = false) {
    const std::int64_t k = hostdb::NextVal(db(), "ZELTA_FIN.SQ_TITULO_PAGAR");
    Exec(
        "INSERT INTO ZELTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA,"
        " NUMERO_TITULO, VALOR, CODIGO_FORNECEDOR, DATA_EMISSAO, DATA_VENCIMENTO, DATA_BAIXA,"
        " ORIGEM, ID_CONTRATO) VALUES (:K, 1, :N, :V, :F, :EMI, :VENC, :BX, 'T', :C)",
        {{"K", k},
         {"N", std::string(numero)},
         {"V", valor},
         {"F", hostdb::kFornecedorEntradaDemo},
         {"EMI", Hoje() - 40},
         {"VENC", Hoje() + dias},
         {"BX", pago ? rtl::Variant(Hoje() - 1) : rtl::Variant()},
         {"C", contrato}});
    return k;
  }
  // Another note holds the title, or the closing.
  void OutraNotaSegura(const char* coluna, std::int64_t valor, std::int64_t numero = 45104) {
    Exec(std::string("UPDATE ZELTA_MAT.NOTA_ENTRADA SET ") + coluna +
             " = :V WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
         {{"V", valor}, {"N", Chave(numero)}});
  }
  std::string Campo(TF_Nota_Entrada_Detalhe_Novo& d, const char* c) {
    const rtl::Variant v = d.MainTable->FieldByName(c)->Value();
    return v.IsNull() ? "<null>" : v.AsString();
  }
  // The search answered: what it lists in its column, and the row of `escolha` picked (empty:
  // cancelled).
  void Pesquisa(std::vector<std::string>& listados, int coluna, const std::string& escolha) {
    dialogos.Modal("F_PesquisaGlobal5", [&, coluna, escolha](vcl::TForm&) {
      data::TQuery& q = *F_PesquisaGlobal5->Query;
      for (q.First(); !q.Eof(); q.Next()) listados.push_back(q.Fields()[coluna]->AsString());
      q.First();
      if (escolha.empty() || !q.Locate(q.Fields()[coluna]->FieldName(), rtl::Variant(escolha))) {
        vcl::UserKey(F_PesquisaGlobal5->DBGrid1, vcl::VK_ESCAPE);
        return;
      }
      vcl::UserClick(F_PesquisaGlobal5->B_OK);
    });
  }
  std::int64_t EntidadeDoFornecedor() {
    return Scalar("SELECT ID_ENTIDADE FROM ZELTA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :F",
                  {{"F", hostdb::kFornecedorEntradaDemo}})
        .AsInteger();
  }
  static rtl::TDateTime Em(int dia, int hora) {
    return rtl::EncodeDateTime(2026, 3, dia, hora, 0, 0);
  }
};

}  // namespace

TEST_F(ContratoTest, AContractHeldByOtherNotesIsNotOfferedAndItsTitleIsFoundByKey) {
  Categoria("CONTRATO_DESPESA");
  const std::int64_t livre = Contrato(88701, "LOCAÇÃO DE EMPILHADEIRA");
  const std::int64_t tomado = Contrato(88702, "MANUTENÇÃO DE CÂMARA FRIA");
  const std::int64_t pago = Contrato(88703, "SEGURO DA FROTA");
  const std::int64_t p1 = Parcela(livre, "EMP-01", 1200, 20);
  const std::int64_t p2 = Parcela(livre, "EMP-02", 1300, 50);
  OutraNotaSegura("SEQUENCIAL_TITULO_PAGAR", Parcela(livre, "EMP-03", 1400, 80));
  OutraNotaSegura("SEQUENCIAL_TITULO_PAGAR", Parcela(tomado, "CAM-01", 900, 10), 45106);
  Parcela(pago, "SEG-01", 300, 5, true);
  Abre();
  NoDetalhe(45101, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    ASSERT_TRUE(d.grbContratoDespesas->Visible());
    // The search offers the contracts with an open title no other note holds.
    std::vector<std::string> contratos;
    Pesquisa(contratos, 0, std::to_string(livre));
    vcl::UserClick(d.btnContrato);
    EXPECT_EQ(contratos, std::vector<std::string>{std::to_string(livre)});
    EXPECT_EQ(Campo(d, "DESCRICAO_CONTRATO"), "LOCAÇÃO DE EMPILHADEIRA");
    EXPECT_TRUE(d.edtParcela->Focused());
    // Its titles, latest due first, without the one another note holds.
    std::vector<std::string> parcelas;
    Pesquisa(parcelas, 0, std::to_string(p1));
    vcl::UserClick(d.btnParcela);
    EXPECT_EQ(parcelas, (std::vector<std::string>{std::to_string(p2), std::to_string(p1)}));
    EXPECT_EQ(Campo(d, "NUMERO_TITULO"), "EMP-01");
    EXPECT_EQ(Campo(d, "SEQUENCIAL_TITULO_PAGAR"), std::to_string(p1));
    EXPECT_DOUBLE_EQ(d.MainTable->FieldByName("VALOR_TITULO")->AsFloat(), 1200);
    EXPECT_EQ(d.MainTable->FieldByName("VENCIMENTO_PARCELA")->AsDateTime().Value,
              (Hoje() + 20).Value);
    testsupport::Screenshot(d, "nota_entrada_contrato_despesas");
    // The chosen key wins over a number typed over it.
    Digita(d.edtParcela, "EMP-02");
    EXPECT_EQ(Campo(d, "NUMERO_TITULO"), "EMP-01");
    // Typed by hand: the contract held by another note loses its description; an empty
    // contract clears its title too.
    Digita(d.edtContrato, std::to_string(tomado));
    EXPECT_EQ(Campo(d, "DESCRICAO_CONTRATO"), "<null>");
    Digita(d.edtContrato, "");
    for (const char* c :
         {"ID_CONTRATO", "NUMERO_TITULO", "VALOR_TITULO", "SEQUENCIAL_TITULO_PAGAR"})
      EXPECT_EQ(Campo(d, c), "<null>") << c;
    // The title's due date may not fall before the entry.
    d.MainTable->FieldByName("VENCIMENTO_PARCELA")
        ->SetAsDateTime(d.MainTable->FieldByName("DATA_ENTRADA")->AsDateTime() - 1);
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "Atenção! A data de entrada da nota não pode ser maior que a data de "
                    "vencimento da parcela do título do contrato!");
    vcl::UserKey(d.edtDataVencimento, vcl::VK_TAB);
    EXPECT_TRUE(d.edtDataVencimento->Focused());
  });
  EXPECT_EQ(dialogos.Pending(), 0);
}

TEST_F(ContratoTest, TheContractSearchAsksForTheSupplierAndTheParcelForTheContract) {
  Categoria("CONTRATO_DESPESA");
  Abre();
  NoNovo([&](TF_Nota_Entrada_Detalhe_Novo& d) {
    Digita(d.DBEdit28, std::to_string(hostdb::kCategoriaCompraDemo));
    ASSERT_TRUE(d.grbContratoDespesas->Visible());
    ASSERT_EQ(Campo(d, "CODIGO_FORNECEDOR"), "<null>");
    vcl::UserTypeChars(d.edtContrato, "88701");
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, "É necessário informar o fornecedor!");
    vcl::UserClick(d.btnContrato);
    EXPECT_EQ(Campo(d, "ID_CONTRATO"), "<null>");
    // F3 in the field is the button.
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, "É necessário informar o fornecedor!");
    vcl::UserKey(d.edtContrato, vcl::VK_F3);
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "É necessário informar o contrato antes de pesquisar a parcela!");
    vcl::UserClick(d.btnParcela);
  });
  EXPECT_EQ(dialogos.Pending(), 0);
}

namespace {

// A closing: created when, calculated or not, held by another note or not, of the supplier's
// entity or another's; what the search and the exit do with it.
struct TFechamento {
  const char* nome;
  rtl::TDateTime criacao;
  bool calculado;
  bool outraNota;
  bool outraEntidade;
  const char* tipo;  // entity closings: "CG" or "FG"
  int gerarTitulo;   // entity closings: the species makes a payable
  bool comTitulo;    // entity closings: a payable was made
  bool oferecido;
  const char* recusa;  // what the exit says; "" accepted
};

constexpr const char* kInvalida = "Comissão de Fechamento inválida ou não foi fechada a comissão!";
constexpr const char* kNaoLocalizado = "Código de Fechamento não Localizado!";

}  // namespace

TEST_F(ContratoTest, AClosingOfTheStartDayBeforeTheStartTimeIsOfferedButRefusedByTheExit) {
  Categoria("VALIDA_COMISSAO");
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET INICIO_FECHAMENTO_COMISSAO = :D", {{"D", Em(10, 14)}});
  const TFechamento casos[] = {
      {"antes da hora", Em(10, 9), true, false, false, "", 0, false, true, kInvalida},
      {"depois da hora", Em(10, 15), true, false, false, "", 0, false, true, ""},
      {"dia anterior", Em(9, 16), true, false, false, "", 0, false, false, kInvalida},
      {"sem cálculo", Em(11, 9), false, false, false, "", 0, false, false, kInvalida},
      {"de outra nota", Em(11, 9), true, true, false, "", 0, false, false, kInvalida},
      {"de outro representante", Em(11, 9), true, false, true, "", 0, false, false,
       "Fornecedor informado na nota diferente do representante informado no fechamento da "
       "comissão!"},
  };
  const std::int64_t entidade = EntidadeDoFornecedor();
  Exec(
      "INSERT INTO ZELTA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, NOME, NOME_FANTASIA,"
      " ID_ENTIDADE) VALUES (88701, 'REPRESENTANTE FORNECEDOR', 'REPR FORNECEDOR', :E)",
      {{"E", entidade}});
  Exec(
      "INSERT INTO ZELTA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, NOME, NOME_FANTASIA,"
      " ID_ENTIDADE) VALUES (88702, 'OUTRO REPRESENTANTE', 'OUTRO', :E)",
      {{"E", entidade + 1}});
  std::vector<std::string> oferecidos;
  for (size_t i = 0; i < std::size(casos); ++i) {
    const TFechamento& c = casos[i];
    const std::int64_t id = 88710 + static_cast<std::int64_t>(i);
    Exec(
        "INSERT INTO ZELTA_FIN.CONTA_CORRENTE_AGENTE (ID_CONTA_CORRENTE_AGENTE,"
        " CODIGO_REPRESENTANTE, VALOR, DATA_CRIACAO, ID_HISTORICO_CALCULO_COMISSAO)"
        " VALUES (:I, :R, 250, :D, :H)",
        {{"I", id},
         {"R", c.outraEntidade ? 88702 : 88701},
         {"D", c.criacao},
         {"H", c.calculado ? rtl::Variant(id) : rtl::Variant()}});
    if (c.outraNota) OutraNotaSegura("ID_CONTA_CORRENTE_AGENTE", id);
    if (c.oferecido) oferecidos.push_back(std::to_string(id));
  }
  Abre();
  NoDetalhe(45101, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    ASSERT_TRUE(d.PnlContaCorrente->Visible());
    std::vector<std::string> listados;
    Pesquisa(listados, 3, "");
    vcl::UserClick(d.SbtContaCorrente);
    EXPECT_EQ(listados, oferecidos);
    for (size_t i = 0; i < std::size(casos); ++i) {
      const TFechamento& c = casos[i];
      SCOPED_TRACE(c.nome);
      const std::string id = std::to_string(88710 + i);
      if (*c.recusa) dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, c.recusa);
      Digita(d.DBContaCorrente, id);
      EXPECT_EQ(Campo(d, "ID_CONTA_CORRENTE_AGENTE"), *c.recusa ? "<null>" : id);
      EXPECT_EQ(d.DBContaCorrente->Focused(), *c.recusa != 0) << "the focus back on a refusal";
    }
    testsupport::Screenshot(d, "nota_entrada_fechamento_comissao_venda");
  });
  EXPECT_EQ(dialogos.Pending(), 0);
}

TEST_F(ContratoTest, APurchaseCommissionClosingFollowsItsTypeSpeciesAndStartTime) {
  Categoria("VALIDA_COMISSAO_COMPRA");
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET INI_FECHAMENTO_COMISSAO_COMPRA = :D", {{"D", Em(10, 14)}});
  Exec(
      "INSERT INTO ZELTA_FIN.ESPECIE_COMISSAO (ID_ESPECIE_COMISSAO, DESCRICAO, GERAR_TITULO)"
      " VALUES (88701, 'COMISSÃO DE COMPRA', 0)");
  Exec(
      "INSERT INTO ZELTA_FIN.ESPECIE_COMISSAO (ID_ESPECIE_COMISSAO, DESCRICAO, GERAR_TITULO)"
      " VALUES (88702, 'COMISSÃO COM TÍTULO', 1)");
  const std::string naoLocalizado =
      std::string(kNaoLocalizado) +
      "\rVerifique se a Comissão Compra foi fechada ou \rSe este fechamento já foi relacionado a "
      "um outra Nota Entrada ou \rSe está setado a Data de Início do Processo de Fechamento de "
      "Comissão de Compra no Config do Sistema ou \rSe a Espécie de Comissão de Fechamento está "
      "configurada para gerar título a pagar!";
  const TFechamento casos[] = {
      {"antes da hora", Em(10, 9), true, false, false, "CG", 0, false, true, kNaoLocalizado},
      {"depois da hora", Em(10, 15), true, false, false, "CG", 0, false, true, ""},
      {"origem E sem cálculo", Em(11, 9), false, false, false, "CG", 0, false, true, ""},
      {"frete", Em(11, 9), true, false, false, "FG", 0, false, false, kNaoLocalizado},
      {"espécie gera título", Em(11, 9), true, false, false, "CG", 1, false, false, kNaoLocalizado},
      {"com título", Em(11, 9), true, false, false, "CG", 0, true, false, kNaoLocalizado},
      {"de outra nota", Em(11, 9), true, true, false, "CG", 0, false, false, kNaoLocalizado},
      {"de outra entidade", Em(11, 9), true, false, true, "CG", 0, false, false,
       "Fornecedor informado na nota diferente da entidade informada no fechamento da "
       "comissão!"},
  };
  const std::int64_t entidade = EntidadeDoFornecedor();
  std::vector<std::string> oferecidos;
  for (size_t i = 0; i < std::size(casos); ++i) {
    const TFechamento& c = casos[i];
    const std::int64_t id = 88720 + static_cast<std::int64_t>(i);
    const bool origemE = std::string(c.nome) == "origem E sem cálculo";
    Exec(
        "INSERT INTO ZELTA_VEN.CONTA_CORRENTE_ENTIDADE (ID_CONTA_CORRENTE_ENTIDADE,"
        " ID_ENTIDADE, VALOR, TIPO, SEQUENCIAL_ESPECIE_COMISSAO, SEQUENCIAL_TITULO_PAGAR,"
        " DATA_CRIACAO, ID_HISTORICO_COMISSAO_ENTIDADE, ORIGEM)"
        " VALUES (:I, :E, 180, :T, :S, :P, :D, :H, :O)",
        {{"I", id},
         {"E", c.outraEntidade ? hostdb::kClienteEntradaDemo + 8000000 : entidade},
         {"T", std::string(c.tipo)},
         {"S", c.gerarTitulo ? 88702 : 88701},
         {"P", c.comTitulo ? rtl::Variant(id) : rtl::Variant()},
         {"D", c.criacao},
         {"H", c.calculado ? rtl::Variant(id) : rtl::Variant()},
         {"O", std::string(origemE ? "E" : "C")}});
    if (c.outraNota) OutraNotaSegura("ID_CONTA_CORRENTE_ENTIDADE", id);
    if (c.oferecido) oferecidos.push_back(std::to_string(id));
  }
  Abre();
  NoDetalhe(45101, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    ASSERT_TRUE(d.Pnl_FechamentoComissaEntidade->Visible());
    EXPECT_EQ(d.lblFechamentoComissaoEntidade->Caption(), "Fechamento Comissão Compra");
    std::vector<std::string> listados;
    Pesquisa(listados, 3, std::to_string(88721));
    vcl::UserClick(d.b_comissaoentidade);
    EXPECT_EQ(listados, oferecidos);
    EXPECT_EQ(Campo(d, "ID_CONTA_CORRENTE_ENTIDADE"), "88721") << "picked and checked";
    for (size_t i = 0; i < std::size(casos); ++i) {
      const TFechamento& c = casos[i];
      SCOPED_TRACE(c.nome);
      const std::string id = std::to_string(88720 + i);
      if (*c.recusa)
        dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                        std::string(c.recusa) == kNaoLocalizado ? naoLocalizado : c.recusa);
      Digita(d.DBE_ComissaoEntidade, id);
      EXPECT_EQ(Campo(d, "ID_CONTA_CORRENTE_ENTIDADE"), *c.recusa ? "<null>" : id);
    }
    testsupport::Screenshot(d, "nota_entrada_fechamento_comissao_compra");
  });
  EXPECT_EQ(dialogos.Pending(), 0);
}
