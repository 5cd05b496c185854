// Saving an order header through the detail window: the rules that refuse it (message, focused
// field, nothing written), the freight type, the duplicate question, the reserved invoice
// number and the numbering occurrence undone with a refused save, the print column posting no
// rule, and the delivery-date limit after the post.
#include <gtest/gtest.h>

#include <functional>

#include "frame/routines/Consulta.h"
#include "frame/services/ConsultaSefazRomaneio.h"
#include "frame/forms/U_Login_Confirmacao.h"
#include "platform/data/StoredCode.h"
#include "tests/orders/PedidosFixture.h"
#include "tests/support/Screenshot.h"

using pedidoteste::kHoje;

namespace {

class Gravacao : public PedidosTest {
 public:
  Gravacao() {
    Pedido({.chave = 1201});
    Exec("INSERT INTO ZELTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA,"
         " CONSULTA_SIT_CLIENTE_SEFAZ) VALUES (2, 'BONIFICAÇÃO', 1, 0)");
  }
  // The order's stored header, to see that nothing was written.
  std::string Linha(int pedido = 1201) {
    return Texto(
        "SELECT SEQUENCIAL_CATEGORIA_PEDIDO || '|' || NVL(TIPO_FRETE, '-') || '|' ||"
        " NVL(TO_CHAR(SEQUENCIAL_SETOR_VENDA), '-') || '|' || NVL(TO_CHAR(DESCONTO_PROMOCIONAL),"
        " '-') || '|' || NVL(TO_CHAR(CODIGO_MODALIDADE_FRETE), '-') FROM ZELTA_VEN.PEDIDO"
        " WHERE SEQUENCIAL_PEDIDO = :P",
        {{"P", pedido}});
  }
  // Opens the order from the list, lets `prepara` change it, clicks "&Grava". When the save
  // was refused the clerk leaves without saving. Returns what was shown.
  struct TResultado {
    std::vector<std::string> mensagens;
    std::string focado;
    bool fechou = false;
    bool entregaMarcada = false;
  };
  TResultado Grava(int pedido, const std::function<void(TF_DigitacaoPedidoDetalhe&)>& prepara,
                   int respostas = 1, vcl::TModalResult resposta = vcl::mrOk) {
    Localiza(pedido);
    TResultado r;
    dialogos.Modal("F_DigitacaoPedidoDetalhe", [&](vcl::TForm& f) {
      auto& d = dynamic_cast<TF_DigitacaoPedidoDetalhe&>(f);
      prepara(d);
      // An order on no load is offered the closing first.
      if (d.MainTable->FieldByName("SEQUENCIAL_ROMANEIO")->IsNull())
        dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrNo, "Fechar o pedido?");
      const std::size_t antes = dialogos.Shown().size() + (d.MainTable->FieldByName(
                                    "SEQUENCIAL_ROMANEIO")->IsNull() ? 1 : 0);
      for (int i = 0; i < respostas; ++i) dialogos.Answer(resposta);
      vcl::UserClick(d.B_Grava);
      for (std::size_t i = antes; i < dialogos.Shown().size(); ++i)
        r.mensagens.push_back(dialogos.Shown()[i].text);
      r.fechou = d.ModalResult() != vcl::mrNone;
      if (d.ActiveControl()) r.focado = d.ActiveControl()->Name();
      r.entregaMarcada = d.CheckBox1->Checked();
      // Refused, the clerk drops the changes and leaves.
      if (!r.fechou) {
        d.Cancela();
        d.SetModalResult(vcl::mrCancel);
      }
    });
    vcl::UserClick(lista->B_Altera);
    return r;
  }
  // No species suits any payment condition.
  void NenhumaEspeciePermitida() {
    db().StoredCode().Register("ZELTA_FIN.PKG_ESPECIE_COBRANCA.ESPECIE_COBRANCA_PERMITIDA",
                               [](data::StoredCall&) { return rtl::Variant(0LL); });
  }
  // The list (opened when not yet) searched for the order's number.
  void Localiza(int pedido) {
    if (!lista) Abre();
    lista->ComboCampo->UserSelect(pedidos::cpNumeroPedido);
    SobreEscreve(lista->Word_Search, std::to_string(pedido));
    vcl::UserClick(lista->B_Localiza);
  }
  static void Campo(TF_DigitacaoPedidoDetalhe& d, const char* campo, const rtl::Variant& v) {
    data::TField* f = d.MainTable->FieldByName(campo);
    if (v.IsNull())
      f->Clear();
    else
      f->SetValue(v);
  }
};

TEST_F(Gravacao, AValidOrderIsSavedWithItsComputedColumns) {
  const TResultado r = Grava(1201, [](TF_DigitacaoPedidoDetalhe& d) {
    Campo(d, "CODIGO_MODALIDADE_FRETE", rtl::Variant(4));
    Campo(d, "COBRAR_FRETE_VENDA", rtl::Variant(0));
  }, 0);
  EXPECT_TRUE(r.fechou);
  EXPECT_TRUE(r.mensagens.empty()) << r.mensagens.front();
  // Freight type from the modality; the sector from the region.
  EXPECT_EQ(Linha(), "1|F|3|0|4");
}

struct CasoRegra {
  const char* nome;
  std::function<void(Gravacao&)> fixture;
  std::function<void(TF_DigitacaoPedidoDetalhe&)> altera;
  const char* mensagem;
  const char* focado;  // "" when the rule moves no focus
};

class Regras : public Gravacao, public ::testing::WithParamInterface<CasoRegra> {};

TEST_P(Regras, RefuseTheSaveWithTheirMessageAndWriteNothing) {
  const CasoRegra& c = GetParam();
  if (c.fixture) c.fixture(*this);
  const std::string antes = Linha();
  const TResultado r = Grava(1201, [&](TF_DigitacaoPedidoDetalhe& d) {
    if (c.altera) c.altera(d);
  });
  ASSERT_FALSE(r.fechou);
  ASSERT_EQ(r.mensagens.size(), 1u);
  EXPECT_NE(r.mensagens[0].find(c.mensagem), std::string::npos) << r.mensagens[0];
  if (*c.focado) {
    EXPECT_EQ(r.focado, c.focado);
  }
  EXPECT_EQ(Linha(), antes);
}

void Sql(Gravacao& g, const std::string& sql);

INSTANTIATE_TEST_SUITE_P(
    Tabela, Regras,
    ::testing::Values(
        CasoRegra{"CategoriaInativa",
                  [](Gravacao& g) {
                    Sql(g, "UPDATE ZELTA_VEN.CATEGORIA_PEDIDO SET ATIVA = 0 WHERE"
                           " SEQUENCIAL_CATEGORIA_PEDIDO = 2");
                  },
                  [](TF_DigitacaoPedidoDetalhe& d) {
                    d.MainTable->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->SetAsInteger(2);
                  },
                  "Esta categoria está desativada", "DBEdit3"},
        CasoRegra{"ItemSemGrupoIcmsDaNovaCategoria",
                  [](Gravacao& g) {
                    Sql(g, "INSERT INTO ZELTA_MAT.ESTADO (UF, NOME, CODIGO_REGIAO_UF) VALUES"
                           " ('SC', 'SANTA CATARINA', 4)");
                    Sql(g, "INSERT INTO ZELTA_VEN.GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS, CODIGO_GRUPO,"
                           " DESCRICAO) VALUES (5, 'G5', 'CARNES')");
                    Sql(g, "UPDATE ZELTA_VEN.PRODUTO SET SEQUENCIAL_GRUPO_ICMS = 5");
                    g.Item(1, 1201, 10, 25.5);
                  },
                  [](TF_DigitacaoPedidoDetalhe& d) {
                    d.MainTable->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->SetAsInteger(2);
                  },
                  "grupo de icms informado para a categoria 2 e destino 4\rGrupo ICMS: G5\r"
                  "Produtos: \r1001 PICANHA RESFRIADA",
                  ""},
        CasoRegra{"EntidadeSemCep",
                  [](Gravacao& g) {
                    Sql(g, "UPDATE ZELTA_VEN.ENTIDADE SET CEP = NULL WHERE ID_ENTIDADE = 10");
                  },
                  nullptr, "CEP da entidade do cliente não informado!", ""},
        CasoRegra{"CepSemCidade",
                  [](Gravacao& g) {
                    Sql(g, "INSERT INTO ZELTA_FIN.CEP (CEP, LOGRADOURO) VALUES ('89000000', 'X')");
                    Sql(g, "UPDATE ZELTA_FIN.CLIENTE SET CEP = '89000000' WHERE"
                           " CODIGO_CLIENTE = 100");
                  },
                  nullptr, "Cidade não informada para o CEP do cliente!", ""},
        CasoRegra{"CidadeSemIbge",
                  [](Gravacao& g) { Sql(g, "UPDATE ZELTA_FIN.CIDADE SET CODIGO = NULL"); },
                  nullptr, "Código do município no IBGE não informado!", ""},
        CasoRegra{"ClienteSemRegiao",
                  [](Gravacao& g) {
                    Sql(g, "UPDATE ZELTA_FIN.CLIENTE SET SEQUENCIAL_REGIAO_VENDA = NULL");
                    Sql(g, "UPDATE ZELTA_VEN.PEDIDO SET SEQUENCIAL_REGIAO_VENDA = 0");
                  },
                  nullptr, "Este cliente não tem uma região de venda cadastrada.", ""},
        CasoRegra{"EquipeObrigatoria",
                  [](Gravacao& g) {
                    Sql(g, "UPDATE ZELTA_VEN.PARAMETROS SET FILTRO_DIGITACAO_PEDIDO = 'E'");
                  },
                  nullptr, "É Obrigatório informar a Equipe de Venda", ""},
        CasoRegra{"EquipeDeOutroUsuario",
                  [](Gravacao& g) {
                    Sql(g, "UPDATE ZELTA_VEN.PARAMETROS SET FILTRO_DIGITACAO_PEDIDO = 'E'");
                    Sql(g, "INSERT INTO ZELTA_VEN.EQUIPE_VENDA (ID_EQUIPE_VENDA,"
                           " CODIGO_EQUIPE_VENDA, DESCRICAO) VALUES (7, 7, 'OESTE')");
                  },
                  [](TF_DigitacaoPedidoDetalhe& d) {
                    d.MainTable->FieldByName("CODIGO_EQUIPE_VENDA")->SetAsInteger(7);
                  },
                  "não possui permissão de cadastro de pedidos", "dbEquipeVenda"},
        CasoRegra{"ClienteBloqueado",
                  [](Gravacao& g) {
                    Sql(g, "INSERT INTO ZELTA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO,"
                           " CODIGO_CLIENTE, DATA, TIPO) VALUES (1, 100, SYSDATE - 2, 'B')");
                  },
                  nullptr, "Não é possível realizar esta operação com um Cliente Bloqueado!", ""},
        CasoRegra{"ClienteDaRemessaInativoNaSefaz",
                  [](Gravacao& g) {
                    g.Cliente(101, 11, "FILIAL BOA VISTA");
                    Sql(g, "UPDATE ZELTA_VEN.CATEGORIA_PEDIDO SET GERAR_NOTA_REMESSA = 1"
                           " WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 1");
                    Sql(g, "UPDATE ZELTA_VEN.PEDIDO SET CODIGO_CLIENTE_REMESSA = 101");
                    Sql(g, "INSERT INTO ZELTA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO,"
                           " CODIGO_CLIENTE, DATA, TIPO, TIPO_MOTIVO) VALUES (1, 101, SYSDATE - 1,"
                           " 'B', 7)");
                  },
                  nullptr, "Cliente da Nota de Remessa está \"NEGATIVADO - INATIVO NA SEFAZ\"!", ""},
        CasoRegra{"TabelaBloqueada",
                  [](Gravacao& g) {
                    Sql(g, "INSERT INTO ZELTA_VEN.OCORRENCIA_TABELA_PRECO (ID_OCORRENCIA_TABELA_PRECO,"
                           " SEQUENCIAL_TABELA_PRECO, DATA, SITUACAO) VALUES (1, 1, SYSDATE - 9, 'L')");
                    Sql(g, "INSERT INTO ZELTA_VEN.OCORRENCIA_TABELA_PRECO (ID_OCORRENCIA_TABELA_PRECO,"
                           " SEQUENCIAL_TABELA_PRECO, DATA, SITUACAO) VALUES (2, 1, SYSDATE - 1, 'B')");
                  },
                  nullptr, "Não é possível realizar esta operação com uma Tabela Bloqueada!", ""},
        CasoRegra{"TabelaDeOutroRepresentante",
                  [](Gravacao& g) { Sql(g, "DELETE FROM ZELTA_VEN.TABELA_PRECO_REPRESENTANTE"); },
                  nullptr, "Essa Tabela de Preço não pertence a este Representante!", ""},
        CasoRegra{"TabelaInexistente", nullptr,
                  [](TF_DigitacaoPedidoDetalhe& d) {
                    d.MainTable->FieldByName("NUMERO_TABELA")->SetAsInteger(99);
                  },
                  "Essa Tabela de Preço não pertence a este Representante!", ""},
        CasoRegra{"CondicaoDeOutraEmpresa",
                  [](Gravacao& g) {
                    Sql(g, "UPDATE ZELTA_FIN.CONDICAO_SITUACAO SET CODIGO_EMPRESA = 2");
                  },
                  nullptr, "Esta Condição de Pagamento não é autorizada para este Cliente!", ""},
        CasoRegra{"CondicaoForaDaTabela",
                  [](Gravacao& g) {
                    Sql(g, "UPDATE ZELTA_VEN.TABELA_PRECO SET TIPO_PRECO = 'CA'");
                  },
                  nullptr, "não está cadastrada para a tabela de preço informada", ""},
        CasoRegra{"CondicaoSemPrecoNaTabela",
                  [](Gravacao& g) {
                    Sql(g, "UPDATE ZELTA_VEN.TABELA_PRECO SET TIPO_PRECO = 'CO'");
                    Sql(g, "INSERT INTO ZELTA_VEN.ITEM_PRECO (ID_ITEM_PRECO, SEQUENCIAL_TABELA_PRECO,"
                           " SEQUENCIAL_PRODUTO, SEQUENCIAL_CONDICAO_PAGAMENTO, PRECO) VALUES (1, 1,"
                           " 1, 2, 30)");
                  },
                  nullptr, "não está cadastrada para a tabela de preço informada", ""},
        // Not the representative's: opening says so first, the save refuses it again.
        CasoRegra{"EspecieDeOutroRepresentante",
                  [](Gravacao& g) {
                    Sql(g, "DELETE FROM ZELTA_FIN.ESPECIE_COBRANCA_REPRES");
                    g.dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                                      "Essa Espécie Cobrança não é autorizada para este Cliente!");
                  },
                  nullptr, "Essa Espécie Cobrança não é desse Representante", ""},
        // The representative's species, but not for the order's condition: only the save
        // compares the condition, opening lets it through.
        CasoRegra{"EspecieNaoPermitidaNaCondicao",
                  [](Gravacao& g) {
                    g.NenhumaEspeciePermitida();
                  },
                  nullptr, "Essa Espécie Cobrança não é desse Representante", ""},
        CasoRegra{"EspecieForaDaListaDoCliente", nullptr,
                  [](TF_DigitacaoPedidoDetalhe& d) { d.especie_pagamento_cliente = true; },
                  "Essa Espécie Cobrança não é autorizada para este Cliente", "DBEdit11"},
        CasoRegra{"EspecieForaDaRegiao",
                  [](Gravacao& g) {
                    Sql(g, "UPDATE ZELTA_VEN.PARAMETROS SET FILTRO_DIGITACAO_PEDIDO = 'R'");
                    Sql(g, "INSERT INTO ZELTA_FIN.REGIAO_ESPECIE_COBRANCA (SEQUENCIAL_REGIAO_VENDA,"
                           " ID_ESPECIE_COBRANCA) VALUES (1, 2)");
                  },
                  nullptr, "Espécie de Cobrança não permitida para esta Região de Venda!", ""},
        CasoRegra{"AgenteForaDaRegiao",
                  [](Gravacao& g) {
                    Sql(g, "UPDATE ZELTA_VEN.PARAMETROS SET FILTRO_DIGITACAO_PEDIDO = 'R'");
                  },
                  nullptr, "Este agente não é permitido para a região do cliente!", ""},
        CasoRegra{"RegiaoQueOUsuarioNaoVe",
                  [](Gravacao& g) {
                    Sql(g, "UPDATE ZELTA_VEN.PARAMETROS SET FILTRO_DIGITACAO_PEDIDO = 'R'");
                    Sql(g, "INSERT INTO ZELTA_FIN.REGIAO_REPRESENTANTE (SEQUENCIAL_REGIAO_VENDA,"
                           " CODIGO_REPRESENTANTE) VALUES (1, 1)");
                  },
                  nullptr, "Usuário sem permissão de visualizar todas as regiões de venda", ""},
        CasoRegra{"AgenteInvalidoParaQuemVeSoSuasRegioes",
                  [](Gravacao& g) {
                    Sql(g, "UPDATE ZELTA_VEN.PARAMETROS SET FILTRO_DIGITACAO_PEDIDO = 'R'");
                    Sql(g, "UPDATE ZELTA_RH.FUNCIONARIO SET VISUALIZAR_PEDIDOS = 0");
                    Sql(g, "INSERT INTO ZELTA_FIN.REGIAO_USUARIO (SEQUENCIAL_REGIAO_VENDA,"
                           " USUARIO) VALUES (1, 'MSILVA')");
                  },
                  nullptr, "Este não é um agente válido ou \rRegião de Venda não permitida", ""},
        CasoRegra{"CategoriaDeOutroAgente",
                  [](Gravacao& g) {
                    Sql(g, "DELETE FROM ZELTA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE");
                  },
                  nullptr, "Categoria de Pedido inválida para o Agente ou não permitida", ""},
        CasoRegra{"CategoriaDeOutroCliente",
                  [](Gravacao& g) {
                    Sql(g, "UPDATE ZELTA_VEN.PARAMETROS SET FILTRO_CATEGORIA_PEDIDO = 1");
                  },
                  nullptr, "Categoria de Pedido inválida para o Cliente ou não permitida", ""},
        CasoRegra{"CategoriaDeOutraEmpresa",
                  [](Gravacao& g) {
                    Sql(g, "UPDATE ZELTA_VEN.CATEGORIA_PEDIDO SET PERMISSAO_EMPRESA = 1");
                    Sql(g, "INSERT INTO ZELTA_VEN.CATEGORIA_PEDIDO_EMPRESA"
                           " (SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_EMPRESA) VALUES (1, 2)");
                  },
                  nullptr, "não permitida para a empresa do  Pedido!", ""},
        CasoRegra{"FiltroDeCategoriaDesconhecido",
                  [](Gravacao& g) {
                    Sql(g, "UPDATE ZELTA_VEN.PARAMETROS SET FILTRO_CATEGORIA_PEDIDO = NULL");
                  },
                  nullptr, "\"Filtro Categoria Pedido\" da empresa não está informado", ""},
        CasoRegra{"ClienteDeOutroAgente",
                  [](Gravacao& g) { g.Cliente(101, 11, "FILIAL BOA VISTA"); },
                  // The client is the agent's, the entity carried with it another client's.
                  [](TF_DigitacaoPedidoDetalhe& d) {
                    d.MainTable->FieldByName("CODIGO_ENTIDADE_CLIENTE")->SetAsInteger(101);
                  },
                  "Este Cliente não pertence ao Agente informado!", ""},
        CasoRegra{"RetornoSemAlmoxarifadoDoTerceiro",
                  [](Gravacao& g) {
                    Sql(g, "UPDATE ZELTA_VEN.CATEGORIA_PEDIDO SET RETORNO_BENEF_TERCEIRO = 1");
                    Sql(g, "INSERT INTO ZELTA_MAT.V_ALMOXARIFADO (CODIGO_ALMOXARIFADO, DESCRICAO,"
                           " ID_ENTIDADE_RELACIONADA) VALUES (4, 'TERCEIRO JOÃO', 20)");
                  },
                  nullptr,
                  "Não existe almoxarifado cadastrado com o tipo 'Estoque de Terceiro' para o "
                  "terceiro 100 - MERCADO BOA VISTA",
                  ""},
        CasoRegra{"SecaoDeOutroCliente",
                  [](Gravacao& g) {
                    Sql(g, "INSERT INTO ZELTA_VEN.SECAO_COMERCIAL_CLIENTE (ID_SECAO_COMERCIAL,"
                           " CODIGO_CLIENTE) VALUES (3, 100)");
                    Sql(g, "UPDATE ZELTA_VEN.PEDIDO SET ID_SECAO_COMERCIAL = 4");
                  },
                  nullptr, "Seção inválida para o cliente informado !", ""},
        CasoRegra{"PedidoDePlataformaJaAgrupado",
                  [](Gravacao& g) {
                    Sql(g, "UPDATE ZELTA.CONFIG_ZELTA SET UTILIZA_PEDIDO_PLATAFORMA = '1'");
                    Sql(g, "UPDATE ZELTA_VEN.PEDIDO SET PEDIDO_PLATAFORMA = 1");
                    Sql(g, "INSERT INTO ZELTA_VEN.DISTRIBUICAO_PEDIDO (ID_DISTRIBUICAO_PEDIDO,"
                           " SEQUENCIAL_PEDIDO) VALUES (1, 1300)");
                    Sql(g, "INSERT INTO ZELTA_VEN.ITEM_DISTRIBUICAO_PEDIDO"
                           " (ID_ITEM_DISTRIBUICAO_PEDIDO, ID_DISTRIBUICAO_PEDIDO, SEQUENCIAL_PEDIDO)"
                           " VALUES (1, 1, 1201)");
                  },
                  nullptr, "O Pedido já foi agrupado pelo programa de Agrupamento de Pedidos!", ""},
        CasoRegra{"PortoDeOrigemInexistente",
                  [](Gravacao& g) {
                    Sql(g, "UPDATE ZELTA_FIN.ESPECIE_COBRANCA SET TIPO = 'CT'");
                    Sql(g, "UPDATE ZELTA_VEN.CATEGORIA_PEDIDO SET VENDA_EXPORTACAO_INDIRETA = 1,"
                           " SUB_OPERACAO = 'EXP'");
                    Sql(g, "UPDATE ZELTA_VEN.PEDIDO SET SEQUENCIAL_PORTO = 5");
                    g.Item(1, 1201, 10, 25.5);
                  },
                  [](TF_DigitacaoPedidoDetalhe& d) { d.Tab_Exp->SetTabVisible(true); },
                  "O campo Porto de Origem na aba Exportação precisa ser preenchido", "DBEdit14"},
        CasoRegra{"ClienteDeOutroRepresentante",
                  [](Gravacao& g) { Sql(g, "DELETE FROM ZELTA_FIN.CLIENTE_REPRESENTANTE"); },
                  nullptr, "Esse Cliente não é deste Representante!", ""},
        CasoRegra{"CondicaoNaoAutorizada",
                  [](Gravacao& g) { Sql(g, "DELETE FROM ZELTA_FIN.CONDICAO_SITUACAO"); }, nullptr,
                  "Esta Condição de Pagamento não é autorizada para este Cliente!", ""},
        CasoRegra{"LimiteDeCredito",
                  [](Gravacao& g) {
                    g.Item(1, 1201, 10, 25.5);
                    Sql(g, "UPDATE ZELTA_VEN.CATEGORIA_PEDIDO SET BLOQUEIO_POR_LIMITE = 1");
                    Sql(g, "UPDATE ZELTA_FIN.CLIENTE SET BLOQUEIO_LIMITE = 1,"
                           " LIMITE_CREDITO = 100");
                  },
                  // An item added: the order's total changes.
                  [](TF_DigitacaoPedidoDetalhe& d) {
                    d.MainTable->FieldByName("VALOR_TOTAL")->SetAsFloat(300);
                  },
                  "Valor do Pedido Ultrapassou o limite de Crédito do Cliente !", ""},
        CasoRegra{"LimitePorPedido",
                  [](Gravacao& g) {
                    g.Item(1, 1201, 10, 25.5);
                    Sql(g, "UPDATE ZELTA_FIN.CLIENTE SET LIMITE_PEDIDO = 200");
                  },
                  nullptr, "Valor do Pedido Ultrapassou o limite por pedido do Cliente !", ""},
        CasoRegra{"DescontoAcimaDoMaximo", nullptr,
                  [](TF_DigitacaoPedidoDetalhe& d) {
                    d.promocional_ate = 1.5;
                    d.MainTable->FieldByName("DESCONTO_PROMOCIONAL")->SetAsFloat(2);
                  },
                  "O desconto promocional informado é maior que o desconto promocional máximo "
                  "permitido.",
                  ""},
        CasoRegra{"NotaDevolucao",
                  [](Gravacao& g) {
                    Sql(g, "UPDATE ZELTA_VEN.CATEGORIA_PEDIDO SET EXIGE_NOTA_DEVOLUCAO = 1");
                  },
                  nullptr, "exige que a nota de devolução seja informada", "DBNotaDevolucao"},
        CasoRegra{"EntregaDoLayout",
                  [](Gravacao& g) {
                    Sql(g, "UPDATE ZELTA_VEN.PARAMETROS SET LAYOUT_EXPORTACAO_DADOS = 3");
                  },
                  nullptr, "É necessário informar a data de entrega!", "AdrockDBDateTimeEdit1"},
        CasoRegra{"ClienteInativo",
                  [](Gravacao& g) {
                    Sql(g, "UPDATE ZELTA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = 10");
                  },
                  nullptr, "Esse Cliente encontra-se inativado", ""},
        CasoRegra{"AgenteInativo",
                  [](Gravacao& g) {
                    Sql(g, "UPDATE ZELTA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = 20");
                  },
                  nullptr, "Esse Agente encontra-se inativado", ""},
        CasoRegra{"FreteCobradoNaModalidadeErrada", nullptr,
                  [](TF_DigitacaoPedidoDetalhe& d) {
                    d.MainTable->FieldByName("CODIGO_MODALIDADE_FRETE")->SetAsInteger(1);
                    d.MainTable->FieldByName("COBRAR_FRETE_VENDA")->SetAsInteger(1);
                  },
                  "Só é permitido cobrar frete do cliente caso a modalidade for ZERO ou TRÊS", ""}),
    [](const auto& i) { return std::string(i.param.nome); });

void Sql(Gravacao& g, const std::string& sql) {
  g.Exec(sql);
}

struct CasoFrete {
  int modalidade;
  const char* tipo;
};
class TipoFrete : public Gravacao, public ::testing::WithParamInterface<CasoFrete> {};

TEST_P(TipoFrete, FollowsTheModality) {
  Grava(1201, [](TF_DigitacaoPedidoDetalhe& d) {
    d.MainTable->FieldByName("CODIGO_MODALIDADE_FRETE")->SetAsInteger(GetParam().modalidade);
  }, 0);
  EXPECT_EQ(Texto("SELECT TIPO_FRETE FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 1201"),
            GetParam().tipo);
}
INSTANTIATE_TEST_SUITE_P(Modalidades, TipoFrete,
                         ::testing::Values(CasoFrete{0, "C"}, CasoFrete{3, "C"}, CasoFrete{4, "F"},
                                           CasoFrete{9, "C"}, CasoFrete{1, "F"}));

TEST_F(Gravacao, TheDuplicateQuestionComesOnlyUnderItsConditions) {
  Pedido({.chave = 1202, .entrega = 2});
  Exec("UPDATE ZELTA_VEN.PEDIDO SET DATA_ENTREGA = :D WHERE SEQUENCIAL_PEDIDO = 1201",
       {{"D", kHoje + 2}});
  // Without the parameter: no question.
  EXPECT_TRUE(Grava(1201, [](TF_DigitacaoPedidoDetalhe&) {}, 0).fechou);
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET VALIDAR_DUPLICIDADE_PEDIDO = 1");
  delete lista;
  lista = nullptr;
  TResultado r = Grava(1201, [](TF_DigitacaoPedidoDetalhe&) {}, 1, vcl::mrNo);
  ASSERT_EQ(r.mensagens.size(), 1u);
  EXPECT_NE(r.mensagens[0].find("Esse cliente já possui pedido para a entrega no dia 18/03/2026"),
            std::string::npos);
  // The other order on a load no longer counts.
  Exec("UPDATE ZELTA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 77 WHERE SEQUENCIAL_PEDIDO = 1202");
  EXPECT_TRUE(Grava(1201, [](TF_DigitacaoPedidoDetalhe&) {}, 0).fechou);
}

TEST_F(Gravacao, CardPaymentsSkipTheBlockChecks) {
  Exec("UPDATE ZELTA_FIN.ESPECIE_COBRANCA SET TIPO = 'CT'");
  Exec("INSERT INTO ZELTA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, CODIGO_CLIENTE,"
       " DATA, TIPO) VALUES (1, 100, SYSDATE - 2, 'B')");
  Item(1, 1201, 10, 25.5);
  EXPECT_TRUE(Grava(1201, [](TF_DigitacaoPedidoDetalhe&) {}, 0).fechou);
}

TEST_F(Gravacao, ThePrintColumnPostsNoRule) {
  Exec("DELETE FROM ZELTA_FIN.CLIENTE_REPRESENTANTE");  // the order would be refused
  Abre();
  vcl::UserClick(lista->B_Localiza);
  vcl::UserClick(lista->b_SelecionarTodos);
  EXPECT_EQ(lista->contarSelecionados(), 1);
  EXPECT_TRUE(dialogos.Shown().empty());
  // The marks live in the list only and are lost at the next search.
  vcl::UserClick(lista->B_Localiza);
  EXPECT_EQ(lista->contarSelecionados(), 0);
}

TEST_F(Gravacao, TheDeliveryDateLimitIsCheckedAfterThePost) {
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET DIAS_MAXIMO_ENTREGA = 3, TIPO_DIAS_MAXIMO_ENTREGA = 'U'");
  // Monday + 3 business days is Thursday: Friday is too late.
  TResultado r = Grava(1201, [](TF_DigitacaoPedidoDetalhe& d) {
    maos::Marca(d.CheckBox1, true);
    maos::Data(d.AdrockDBDateTimeEdit1, kHoje + 4);
  });
  ASSERT_EQ(r.mensagens.size(), 1u);
  EXPECT_NE(r.mensagens[0].find("limite permitido de 3 dias úteis"), std::string::npos);
  EXPECT_EQ(Texto("SELECT DATA_ENTREGA FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 1201"),
            "<null>");
  r = Grava(1201, [](TF_DigitacaoPedidoDetalhe& d) {
    maos::Marca(d.CheckBox1, true);
    maos::Data(d.AdrockDBDateTimeEdit1, kHoje + 3);
  }, 0);
  EXPECT_TRUE(r.fechou);
}

// What the rules write into the saved order.
struct CasoGravado {
  const char* nome;
  std::function<void(Gravacao&)> fixture;
  std::function<void(TF_DigitacaoPedidoDetalhe&)> altera;
  const char* consulta;  // over order 1201
  const char* esperado;
};
class RegrasGravadas : public Gravacao, public ::testing::WithParamInterface<CasoGravado> {};

TEST_P(RegrasGravadas, WriteTheirColumns) {
  const CasoGravado& c = GetParam();
  if (c.fixture) c.fixture(*this);
  const TResultado r = Grava(
      1201,
      [&](TF_DigitacaoPedidoDetalhe& d) {
        if (c.altera) c.altera(d);
      },
      0);
  ASSERT_TRUE(r.fechou) << (r.mensagens.empty() ? "" : r.mensagens.front());
  EXPECT_EQ(
      Texto(std::string(c.consulta) + " FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 1201"),
      c.esperado);
}

void EspecieDois(Gravacao& g) {
  Sql(g,
      "INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES (2,"
      " 'DEPÓSITO', 'DP')");
  Sql(g,
      "INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA_REPRES (CODIGO_REPRESENTANTE,"
      " ID_ESPECIE_COBRANCA) VALUES (1, 2)");
}
void Acordo(Gravacao& g, int id, const char* cliente, const char* representante, double financeiro,
            double instrucao, int rede = 0) {
  Sql(g,
      "INSERT INTO ZELTA_VEN.CONDICAO_DESCONTO (ID_CONDICAO_DESCONTO, CODIGO_CLIENTE,"
      " CODIGO_REPRESENTANTE, INCLUIR_REDE, DESCONTO_FINANCEIRO, DESCONTO_INSTRUCAO,"
      " DESCONTO_FINANCEIRO_ACRESCIDO, DESCONTO_INSTRUCAO_ACRESCIDO) VALUES (" +
          std::to_string(id) + ", " + cliente + ", " + representante + ", " + std::to_string(rede) +
          ", " + std::to_string(financeiro) + ", " + std::to_string(instrucao) + ", 1, 0)");
}
void TrocaEspecie(TF_DigitacaoPedidoDetalhe& d) {
  d.MainTable->FieldByName("ID_ESPECIE_COBRANCA")->SetAsInteger(2);
}
const char* kAcordo =
    "SELECT NVL(TO_CHAR(CONDICAO_DESCONTO_VALOR), '-') || '/' ||"
    " NVL(TO_CHAR(CONDICAO_DESCONTO_ACRESCER), '-')";

INSTANTIATE_TEST_SUITE_P(
    Tabela, RegrasGravadas,
    ::testing::Values(
        CasoGravado{"TabelaPeloNumero", nullptr, nullptr, "SELECT TO_CHAR(SEQUENCIAL_TABELA_PRECO)",
                    "1"},
        CasoGravado{"TabelaPeloNumeroNaEmpresa",
                    [](Gravacao& g) {
                      Sql(g,
                          "INSERT INTO ZELTA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO,"
                          " DESCRICAO, CODIGO_INDICE, NUMERO_TABELA, CODIGO_EMPRESA, TIPO_PRECO)"
                          " VALUES (2, 'TABELA SUL FILIAL', 1, 10, 1, 'UN')");
                      Sql(g,
                          "INSERT INTO ZELTA_VEN.TABELA_PRECO_REPRESENTANTE"
                          " (SEQUENCIAL_TABELA_PRECO, CODIGO_REPRESENTANTE) VALUES (2, 1)");
                      Sql(g, "UPDATE ZELTA_VEN.PARAMETROS SET TABELA_PRECO_DESCENTRALIZADA = 1");
                    },
                    nullptr, "SELECT TO_CHAR(SEQUENCIAL_TABELA_PRECO)", "2"},
        CasoGravado{"TabelaDoCliente",
                    [](Gravacao& g) {
                      Sql(g, "DELETE FROM ZELTA_VEN.TABELA_PRECO_REPRESENTANTE");
                      Sql(g,
                          "INSERT INTO ZELTA_FIN.CLIENTE_TABELA_PRECO (CODIGO_CLIENTE,"
                          " SEQUENCIAL_TABELA_PRECO) VALUES (100, 1)");
                    },
                    nullptr, "SELECT TO_CHAR(SEQUENCIAL_TABELA_PRECO)", "1"},
        CasoGravado{
            "CondicaoDaTabela",
            [](Gravacao& g) {
              Sql(g, "UPDATE ZELTA_VEN.TABELA_PRECO SET TIPO_PRECO = 'CA'");
              Sql(g,
                  "INSERT INTO ZELTA_VEN.TABELA_PRECO_CONDICAO"
                  " (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO) VALUES (1, 1)");
            },
            nullptr, "SELECT TO_CHAR(SEQUENCIAL_CONDICAO_PAGAMENTO)", "1"},
        CasoGravado{"CondicaoDaEmpresa",
                    [](Gravacao& g) {
                      Sql(g, "UPDATE ZELTA_FIN.CONDICAO_SITUACAO SET CODIGO_EMPRESA = 1");
                    },
                    nullptr, "SELECT TO_CHAR(SEQUENCIAL_CONDICAO_PAGAMENTO)", "1"},
        CasoGravado{"RegiaoSemEspeciesAceitaTodas",
                    [](Gravacao& g) {
                      Sql(g, "UPDATE ZELTA_VEN.PARAMETROS SET FILTRO_DIGITACAO_PEDIDO = 'R'");
                      Sql(g, "UPDATE ZELTA_RH.FUNCIONARIO SET VISUALIZAR_REGIOES = 1");
                      Sql(g,
                          "INSERT INTO ZELTA_FIN.REGIAO_REPRESENTANTE"
                          " (SEQUENCIAL_REGIAO_VENDA, CODIGO_REPRESENTANTE) VALUES (1, 1)");
                    },
                    nullptr, "SELECT TO_CHAR(SEQUENCIAL_REGIAO_VENDA)", "1"},
        CasoGravado{"CategoriaSoDoClienteComFiltroDois",
                    [](Gravacao& g) {
                      Sql(g, "DELETE FROM ZELTA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE");
                      Sql(g,
                          "INSERT INTO ZELTA_VEN.CATEGORIA_PEDIDO_CLIENTE"
                          " (SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_CLIENTE) VALUES (1, 100)");
                      Sql(g, "UPDATE ZELTA_VEN.PARAMETROS SET FILTRO_CATEGORIA_PEDIDO = 2");
                    },
                    nullptr, "SELECT TO_CHAR(SEQUENCIAL_CATEGORIA_PEDIDO)", "1"},
        CasoGravado{"RetornoComAlmoxarifadoDoTerceiro",
                    [](Gravacao& g) {
                      Sql(g, "UPDATE ZELTA_VEN.CATEGORIA_PEDIDO SET RETORNO_BENEF_TERCEIRO = 1");
                      Sql(g,
                          "INSERT INTO ZELTA_MAT.V_ALMOXARIFADO (CODIGO_ALMOXARIFADO,"
                          " DESCRICAO, ID_ENTIDADE_RELACIONADA) VALUES (4, 'MERCADO', 10)");
                    },
                    nullptr, "SELECT TO_CHAR(SEQUENCIAL_CATEGORIA_PEDIDO)", "1"},
        CasoGravado{"LocalDeEntregaDoCliente",
                    [](Gravacao& g) {
                      g.Cliente(101, 11, "FILIAL BOA VISTA");
                      Sql(g,
                          "INSERT INTO ZELTA_FIN.LOCAL_ENTREGA (SEQUENCIAL_LOCAL_ENTREGA,"
                          " CODIGO_CLIENTE, ENDERECO) VALUES (7, 100, 'RUA A')");
                    },
                    [](TF_DigitacaoPedidoDetalhe& d) {
                      vcl::UserClick(d.check_enderecoprincipal);
                      d.DBLookupComboBox2->UserPick(0);
                    },
                    "SELECT NVL(TO_CHAR(SEQUENCIAL_LOCAL_ENTREGA), '-')", "7"},
        CasoGravado{"LocalDeEntregaDeOutroClienteSai",
                    [](Gravacao& g) {
                      g.Cliente(101, 11, "FILIAL BOA VISTA");
                      Sql(g,
                          "INSERT INTO ZELTA_FIN.LOCAL_ENTREGA (SEQUENCIAL_LOCAL_ENTREGA,"
                          " CODIGO_CLIENTE, ENDERECO) VALUES (8, 101, 'RUA B')");
                    },
                    [](TF_DigitacaoPedidoDetalhe& d) {
                      d.MainTable->FieldByName("SEQUENCIAL_LOCAL_ENTREGA")->SetAsInteger(8);
                    },
                    "SELECT NVL(TO_CHAR(SEQUENCIAL_LOCAL_ENTREGA), '-')", "-"},
        CasoGravado{"SecaoDoCliente",
                    [](Gravacao& g) {
                      Sql(g,
                          "INSERT INTO ZELTA_VEN.SECAO_COMERCIAL_CLIENTE (ID_SECAO_COMERCIAL,"
                          " CODIGO_CLIENTE) VALUES (3, 100)");
                      Sql(g, "UPDATE ZELTA_VEN.PEDIDO SET ID_SECAO_COMERCIAL = 3");
                    },
                    nullptr, "SELECT NVL(TO_CHAR(ID_SECAO_COMERCIAL), '-')", "3"},
        CasoGravado{
            "ClienteSemSecoesGravaSemSecao",
            [](Gravacao& g) { Sql(g, "UPDATE ZELTA_VEN.PEDIDO SET ID_SECAO_COMERCIAL = 3"); },
            nullptr, "SELECT NVL(TO_CHAR(ID_SECAO_COMERCIAL), '-')", "-"},
        CasoGravado{"PlataformaAgrupadaComNotaCanceladaPassa",
                    [](Gravacao& g) {
                      Sql(g, "UPDATE ZELTA.CONFIG_ZELTA SET UTILIZA_PEDIDO_PLATAFORMA = '1'");
                      Sql(g, "UPDATE ZELTA_VEN.PEDIDO SET PEDIDO_PLATAFORMA = 1");
                      Sql(g,
                          "INSERT INTO ZELTA_VEN.DISTRIBUICAO_PEDIDO (ID_DISTRIBUICAO_PEDIDO,"
                          " SEQUENCIAL_PEDIDO) VALUES (1, 1300)");
                      Sql(g,
                          "INSERT INTO ZELTA_VEN.ITEM_DISTRIBUICAO_PEDIDO"
                          " (ID_ITEM_DISTRIBUICAO_PEDIDO, ID_DISTRIBUICAO_PEDIDO,"
                          " SEQUENCIAL_PEDIDO) VALUES (1, 1, 1201)");
                      Sql(g,
                          "INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA,"
                          " SEQUENCIAL_PEDIDO, SITUACAO) VALUES (1, 1300, 'C')");
                    },
                    nullptr, "SELECT TO_CHAR(PEDIDO_PLATAFORMA)", "1"},
        CasoGravado{"AcordoDoProprioClienteAntesDoDaMatriz",
                    [](Gravacao& g) {
                      EspecieDois(g);
                      g.Cliente(101, 11, "MATRIZ BOA VISTA");
                      Sql(g,
                          "UPDATE ZELTA_FIN.CLIENTE SET CGC_MATRIZ = (SELECT CGC FROM"
                          " ZELTA_FIN.CLIENTE WHERE CODIGO_CLIENTE = 101) WHERE"
                          " CODIGO_CLIENTE = 100");
                      Acordo(g, 1, "101", "NULL", 4, 0, 1);
                      Acordo(g, 2, "100", "NULL", 0, 2.5);
                    },
                    TrocaEspecie, kAcordo, "2,5/0"},
        CasoGravado{"AcordoDaMatriz",
                    [](Gravacao& g) {
                      EspecieDois(g);
                      g.Cliente(101, 11, "MATRIZ BOA VISTA");
                      Sql(g,
                          "UPDATE ZELTA_FIN.CLIENTE SET CGC_MATRIZ = (SELECT CGC FROM"
                          " ZELTA_FIN.CLIENTE WHERE CODIGO_CLIENTE = 101) WHERE"
                          " CODIGO_CLIENTE = 100");
                      Acordo(g, 1, "101", "NULL", 4, 0, 1);
                      Acordo(g, 2, "101", "NULL", 0, 2.5, 0);  // not for the chain
                    },
                    TrocaEspecie, kAcordo, "4/1"},
        CasoGravado{"AcordoSemAgenteAntesDoDoAgente",
                    [](Gravacao& g) {
                      EspecieDois(g);
                      Acordo(g, 1, "100", "1", 3, 0);
                      Acordo(g, 2, "100", "NULL", 1.5, 0);
                    },
                    TrocaEspecie, kAcordo, "1,5/1"},
        CasoGravado{"SemAcordoLimpaOsValores",
                    [](Gravacao& g) {
                      EspecieDois(g);
                      Sql(g,
                          "UPDATE ZELTA_VEN.PEDIDO SET CONDICAO_DESCONTO_VALOR = 2,"
                          " CONDICAO_DESCONTO_ACRESCER = 1");
                    },
                    TrocaEspecie, kAcordo, "-/-"},
        CasoGravado{"AsMesmasChavesGuardamOAcordo",
                    [](Gravacao& g) {
                      Acordo(g, 1, "100", "NULL", 3, 0);
                      Sql(g,
                          "UPDATE ZELTA_VEN.PEDIDO SET CONDICAO_DESCONTO_VALOR = 2,"
                          " CONDICAO_DESCONTO_ACRESCER = 0");
                    },
                    nullptr, kAcordo, "2/0"}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(Gravacao, SwitchingOffTheChainDistributionDeletesTheSplitWithTheSave) {
  Exec("UPDATE ZELTA_FIN.ESPECIE_COBRANCA SET TIPO = 'CT'");
  Exec("UPDATE ZELTA_VEN.PEDIDO SET DISTRIBUICAO_REDE = 1");
  Item(1, 1201, 10, 25.5);
  Exec(
      "INSERT INTO ZELTA_VEN.PEDIDO_DISTRIBUICAO_REDE (ID_PEDIDO_DISTRIBUICAO_REDE,"
      " SEQUENCIAL_ITEM_PEDIDO, CODIGO_CLIENTE, QUANTIDADE) VALUES (1, 1, 100, 4)");
  const char* divisao = "SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO_DISTRIBUICAO_REDE";
  // Refused by a later rule: the split stays.
  TResultado r = Grava(1201, [](TF_DigitacaoPedidoDetalhe& d) {
    d.MainTable->FieldByName("DISTRIBUICAO_REDE")->SetAsInteger(0);
    d.MainTable->FieldByName("CODIGO_MODALIDADE_FRETE")->SetAsInteger(1);
    d.MainTable->FieldByName("COBRAR_FRETE_VENDA")->SetAsInteger(1);
  });
  ASSERT_FALSE(r.fechou);
  EXPECT_EQ(Texto(divisao), "1");
  r = Grava(
      1201,
      [](TF_DigitacaoPedidoDetalhe& d) {
        d.MainTable->FieldByName("DISTRIBUICAO_REDE")->SetAsInteger(0);
      },
      0);
  ASSERT_TRUE(r.fechou) << (r.mensagens.empty() ? "" : r.mensagens.front());
  EXPECT_EQ(Texto(divisao), "0");
}

// The minimum order value of the species and agent, and the client's purchase-order number,
// checked before the save: an order on a load, so that no closing is offered first.
struct CasoAntesDeGravar {
  const char* nome;
  std::function<void(Gravacao&)> fixture;
  const char* pedidoCliente;  // nullptr leaves it empty
  const char* mensagem;       // "" when the order is saved
};
class AntesDeGravar : public Gravacao, public ::testing::WithParamInterface<CasoAntesDeGravar> {};

TEST_P(AntesDeGravar, StopTheSaveOrLetItThrough) {
  const CasoAntesDeGravar& c = GetParam();
  Exec("UPDATE ZELTA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 77");
  Exec("UPDATE ZELTA_FIN.ESPECIE_COBRANCA SET TIPO = 'CT'");
  Item(1, 1201, 10, 25.5);
  if (c.fixture) c.fixture(*this);
  Localiza(1201);
  dialogos.Modal("F_DigitacaoPedidoDetalhe", [&](vcl::TForm& f) {
    auto& d = dynamic_cast<TF_DigitacaoPedidoDetalhe&>(f);
    if (c.pedidoCliente) d.MainTable->FieldByName("PEDIDO_CLIENTE")->SetAsString(c.pedidoCliente);
    if (*c.mensagem) dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk, c.mensagem);
    vcl::UserClick(d.B_Grava);
    EXPECT_EQ(d.ModalResult() != vcl::mrNone, !*c.mensagem);
    if (d.ModalResult() != vcl::mrNone) return;
    // Refused: the clerk leaves without the order, as the checks on leaving let her; taken off
    // its load first, leaving does not close it.
    Exec("UPDATE ZELTA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = NULL");
    d.Cancela();
    d.vExigeInfPedidoCompraXML = 0;
    d.especie_pagamento_cliente = true;
    d.SetModalResult(vcl::mrCancel);
  });
  vcl::UserClick(lista->B_Altera);
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_VEN.ITEM_PEDIDO"), "1");
}

void Minimo(Gravacao& g) {
  Sql(g, "UPDATE ZELTA_FIN.ESPECIE_COBRANCA_REPRES SET PEDIDO_MINIMO = 500");
}
void ExigePedidoCliente(Gravacao& g) {
  Sql(g, "UPDATE ZELTA_FIN.CLIENTE SET EXIGE_INF_PEDIDO_COMPRA_XML = 1");
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, AntesDeGravar,
    ::testing::Values(
        CasoAntesDeGravar{"AcimaDoMinimo",
                          [](Gravacao& g) {
                            Sql(g, "UPDATE ZELTA_FIN.ESPECIE_COBRANCA_REPRES SET"
                                   " PEDIDO_MINIMO = 200");
                          },
                          nullptr, ""},
        CasoAntesDeGravar{"AbaixoDoMinimo", Minimo, nullptr,
                          "O Valor do pedido está abaixo do valor mínimo ( 500,00 ) para a "
                          "Espécie Pagamento ( BOLETO )!"},
        CasoAntesDeGravar{"ItemExpedidoAindaSemQuantidade",
                          [](Gravacao& g) {
                            Minimo(g);
                            Sql(g, "UPDATE ZELTA_VEN.ITEM_PEDIDO SET EXPEDIDO = 1,"
                                   " QUANTIDADE_EXPEDIDO = 0");
                          },
                          nullptr, ""},
        CasoAntesDeGravar{"SemPedidoDoCliente", ExigePedidoCliente, nullptr,
                          "É obrigatório informar o Pedido Cliente na aba entrega!"},
        CasoAntesDeGravar{"PedidoDoClienteSemNumero", ExigePedidoCliente, "S/N",
                          "É obrigatório informar o Pedido Cliente na aba entrega!"},
        CasoAntesDeGravar{"ComPedidoDoCliente", ExigePedidoCliente, "OC-7781", ""}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(Gravacao, LeavingBelowTheMinimumOffersToGoOnTypingOrDropsTheItems) {
  Minimo(*this);
  Item(1, 1201, 10, 25.5);
  Localiza(1201);
  // Going on typing keeps the window and the items; then the clerk leaves and drops them.
  dialogos.Modal("F_DigitacaoPedidoDetalhe", [&](vcl::TForm& f) {
    vcl::UserClick(dynamic_cast<TF_DigitacaoPedidoDetalhe&>(f).B_Sair);
  });
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrYes, "Deseja continuar digitando o pedido?");
  dialogos.Modal("F_DigitacaoPedidoDetalhe", [&](vcl::TForm& f) {
    EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_VEN.ITEM_PEDIDO"), "1");
    vcl::UserClick(dynamic_cast<TF_DigitacaoPedidoDetalhe&>(f).B_Sair);
  });
  dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrNo, "Deseja continuar digitando o pedido?");
  vcl::UserClick(lista->B_Altera);
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_VEN.ITEM_PEDIDO"), "0");
}

// A category that asks for the registry: the save asks about the client (and the remittance
// client when the category makes remittance notes), stores the letter and never refuses.
TEST_F(Gravacao, TheSaveStoresTheClientsRegistrySituation) {
  Exec("UPDATE ZELTA_VEN.CATEGORIA_PEDIDO SET CONSULTA_SIT_CLIENTE_SEFAZ = NULL,"
       " GERAR_NOTA_REMESSA = 1 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 2");
  Exec("UPDATE ZELTA_FIN.CLIENTE SET TIPO_PESSOA = 'J', CGC = '11111111000191', UF = 'SC'"
       " WHERE CODIGO_CLIENTE = 100");
  std::vector<std::string> perguntas;
  int resultado = 9;
  SetConsultaCNPJSefaz([&](double, const std::string& cnpj, const std::string& uf,
                           std::string& resposta) {
    perguntas.push_back(cnpj + "/" + uf);
    resposta = resultado == 9 ? "" : "<retConsCad><cStat>111</cStat></retConsCad>";
    return resultado;
  });
  struct Caso {
    int resultado;
    const char* letra;
    int ocorrencias, bloqueios;
  } casos[] = {{9, "N", 0, 0}, {0, "H", 1, 0}, {-1, "H", 1, 0}, {1, "B", 1, 1}};
  int categoria = 1;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.resultado);
    resultado = c.resultado;
    Exec("DELETE FROM ZELTA_FIN.OCORRENCIA_CLIENTE");
    Exec("DELETE FROM ZELTA_FIN.HISTORICO_BLOQUEIO_CLIENTE");
    categoria = categoria == 1 ? 2 : 1;  // a category change asks again
    Exec("UPDATE ZELTA_VEN.CATEGORIA_PEDIDO SET CONSULTA_SIT_CLIENTE_SEFAZ = NULL");
    const TResultado r = Grava(1201, [&](TF_DigitacaoPedidoDetalhe& d) {
      Campo(d, "SEQUENCIAL_CATEGORIA_PEDIDO", rtl::Variant(categoria));
      Campo(d, "CODIGO_CLIENTE_REMESSA", rtl::Variant());
    }, 0);
    EXPECT_TRUE(r.fechou) << (r.mensagens.empty() ? "" : r.mensagens.front());
    EXPECT_EQ(Texto("SELECT SITUACAO_SINTEGRA FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 1201"),
              c.letra);
    EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_FIN.OCORRENCIA_CLIENTE WHERE CODIGO_CLIENTE = 100"),
              std::to_string(c.ocorrencias));
    EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_FIN.HISTORICO_BLOQUEIO_CLIENTE"
                    " WHERE CODIGO_CLIENTE = 100 AND TIPO_MOTIVO = 7 AND TIPO = 'B'"),
              std::to_string(c.bloqueios));
  }
  EXPECT_EQ(perguntas.size(), 4u);
  EXPECT_EQ(perguntas.front(), "11111111000191/SC");
  SetConsultaCNPJSefaz(nullptr);
}

// "&Habilitar Pedido": an order whose client could not be consulted is enabled by a user with
// the right, confirmed by password, with a reason recorded among the client's occurrences.
TEST_F(Gravacao, HabilitarPedidoEnablesAnUnconsultedOrderWithTheReason) {
  Exec("UPDATE ZELTA_VEN.CATEGORIA_PEDIDO SET CONSULTA_SIT_CLIENTE_SEFAZ = NULL");
  Exec("UPDATE ZELTA_VEN.PEDIDO SET SITUACAO_SINTEGRA = 'N' WHERE SEQUENCIAL_PEDIDO = 1201");
  SetMotivoLiberacaoSefaz([](std::string& motivo) {
    motivo = "CLIENTE CONFIRMADO POR TELEFONE";
    return true;
  });
  Localiza(1201);
  dialogos.Modal("F_DigitacaoPedidoDetalhe", [&](vcl::TForm& f) {
    auto& d = dynamic_cast<TF_DigitacaoPedidoDetalhe&>(f);
    ASSERT_TRUE(d.btnHabilitaPedido->Enabled());
    // Without the right: told so, nothing changes.
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "Usuário sem permissão para Habilitar o Pedido");
    vcl::UserClick(d.btnHabilitaPedido);
    Exec("UPDATE ZELTA_RH.FUNCIONARIO SET LIBERA_PEDIDO_SEM_SINTEGRA = 1");
    // A cancelled confirmation changes nothing either.
    dialogos.Modal("F_Login_Confirmacao",
                   [](vcl::TForm& l) { l.SetModalResult(vcl::mrCancel); });
    vcl::UserClick(d.btnHabilitaPedido);
    EXPECT_TRUE(d.btnHabilitaPedido->Enabled());
    dialogos.Modal("F_Login_Confirmacao", [](vcl::TForm& l) {
      dynamic_cast<TF_Login_Confirmacao&>(l).conectou = true;
      l.SetModalResult(vcl::mrOk);
    });
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrNo, "Fechar o pedido?");
    vcl::UserClick(d.btnHabilitaPedido);
    EXPECT_EQ(d.txtSituacaoConsultaSefaz->Caption(), "HABILITADO PELO USUÁRIO");
    EXPECT_FALSE(d.btnHabilitaPedido->Enabled());
    if (d.ModalResult() == vcl::mrNone) d.SetModalResult(vcl::mrCancel);
  });
  vcl::UserClick(lista->B_Altera);
  EXPECT_EQ(Texto("SELECT SITUACAO_SINTEGRA FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 1201"),
            "F");
  EXPECT_EQ(Texto("SELECT HISTORICO FROM ZELTA_FIN.OCORRENCIA_CLIENTE WHERE TIPO_CONSULTA = 'O'"
                  " AND CODIGO_CLIENTE = 100 AND USUARIO = 'MSILVA'"),
            "CLIENTE CONFIRMADO POR TELEFONE");
  SetMotivoLiberacaoSefaz(nullptr);
}

// The remittance tab comes with a category that makes remittance notes; its registry panel shows
// while the remittance client was ever blocked as inactive at the registry, and follows the
// remittance client the save asks about.
TEST_F(Gravacao, TheRemittanceTabShowsWhenTheRemittanceClientIsInactiveAtTheRegistry) {
  Exec("UPDATE ZELTA_VEN.CATEGORIA_PEDIDO SET GERAR_NOTA_REMESSA = 1"
       " WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 2");
  Cliente(101, 11, "FILIAL BOA VISTA");
  Cliente(102, 12, "DEPÓSITO BOA VISTA");
  // Blocked once and released since: still shown.
  Exec("INSERT INTO ZELTA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, CODIGO_CLIENTE,"
       " DATA, TIPO, TIPO_MOTIVO) VALUES (1, 102, SYSDATE - 5, 'B', 7)");
  Exec("INSERT INTO ZELTA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, CODIGO_CLIENTE,"
       " DATA, TIPO, TIPO_MOTIVO) VALUES (2, 102, SYSDATE - 1, 'D', 7)");
  Exec("UPDATE ZELTA_VEN.PEDIDO SET SEQUENCIAL_CATEGORIA_PEDIDO = 2, CODIGO_CLIENTE_REMESSA = 101"
       " WHERE SEQUENCIAL_PEDIDO = 1201");
  // The remittance client is one the representative serves.
  Exec("INSERT INTO ZELTA_FIN.CLIENTE_REPRESENTANTE (CODIGO_CLIENTE, CODIGO_REPRESENTANTE)"
       " VALUES (102, 1)");
  Localiza(1201);
  dialogos.Modal("F_DigitacaoPedidoDetalhe", [&](vcl::TForm& f) {
    auto& d = dynamic_cast<TF_DigitacaoPedidoDetalhe&>(f);
    EXPECT_TRUE(d.tabRemessaContaOrdem->TabVisible());
    EXPECT_FALSE(d.tabRemessaContaOrdemPanelSituacaoSEFAZ->Visible());
    d.PageControl1->UserSelectTab(d.tabRemessaContaOrdem);
    Digita(d.DBEdit15, "102");
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrNo, "Fechar o pedido?");
    vcl::UserClick(d.B_Grava);
    EXPECT_TRUE(d.tabRemessaContaOrdemPanelSituacaoSEFAZ->Visible());
    testsupport::Screenshot(d, "F_DigitacaoPedidoDetalhe_Remessa");
    if (d.ModalResult() == vcl::mrNone) d.SetModalResult(vcl::mrCancel);
  });
  vcl::UserClick(lista->B_Altera);
  ASSERT_TRUE(erros.empty()) << erros.front();
  EXPECT_EQ(Texto("SELECT CODIGO_CLIENTE_REMESSA FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO ="
                  " 1201"),
            "102");
  // A category without remittance notes: no tab, and the order lets its remittance client go.
  Exec("UPDATE ZELTA_VEN.PEDIDO SET SEQUENCIAL_CATEGORIA_PEDIDO = 1 WHERE SEQUENCIAL_PEDIDO = 1201");
  vcl::UserClick(lista->B_Localiza);
  dialogos.Modal("F_DigitacaoPedidoDetalhe", [&](vcl::TForm& f) {
    auto& d = dynamic_cast<TF_DigitacaoPedidoDetalhe&>(f);
    EXPECT_FALSE(d.tabRemessaContaOrdem->TabVisible());
    EXPECT_FALSE(d.tabRemessaContaOrdemPanelSituacaoSEFAZ->Visible());
    EXPECT_TRUE(d.MainTable->FieldByName("CODIGO_CLIENTE_REMESSA")->IsNull());
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrNo, "Dados alterados");
    d.SetModalResult(vcl::mrCancel);
  });
  vcl::UserClick(lista->B_Altera);
}

}  // namespace
