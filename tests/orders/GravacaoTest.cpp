// Saving an order header through the detail window: the rules that refuse it (message, focused
// field, nothing written), the freight type, the duplicate question, the reserved invoice
// number and the numbering occurrence undone with a refused save, the print column posting no
// rule, and the delivery-date limit after the post.
#include <gtest/gtest.h>

#include <functional>

#include "tests/orders/PedidosFixture.h"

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
    if (!lista) Abre();
    lista->ComboCampo->UserSelect(pedidos::cpNumeroPedido);
    lista->Word_Search->SetText(std::to_string(pedido));
    vcl::UserClick(lista->B_Localiza);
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
        CasoRegra{"ClienteDeOutroRepresentante",
                  [](Gravacao& g) { Sql(g, "DELETE FROM ZELTA_FIN.CLIENTE_REPRESENTANTE"); },
                  nullptr, "Esse Cliente não é deste Representante!", ""},
        CasoRegra{"CondicaoNaoAutorizada",
                  [](Gravacao& g) { Sql(g, "DELETE FROM ZELTA_FIN.CONDICAO_SITUACAO"); }, nullptr,
                  "Esta Condição de Pagamento não é autorizada para este Cliente!", ""},
        CasoRegra{"LimiteDeCreditoAindaNaoVerificado",
                  [](Gravacao& g) { g.Item(1, 1201, 10, 25.5); },
                  // An item added: the order's total changes.
                  [](TF_DigitacaoPedidoDetalhe& d) {
                    d.MainTable->FieldByName("VALOR_TOTAL")->SetAsFloat(300);
                  },
                  "limite de crédito do cliente ainda não é verificado", ""},
        CasoRegra{"DescontoAindaNaoConferido", nullptr,
                  [](TF_DigitacaoPedidoDetalhe& d) {
                    d.MainTable->FieldByName("DESCONTO_PROMOCIONAL")->SetAsFloat(2);
                  },
                  "desconto máximo permitido", ""},
        CasoRegra{"ConsultaSefazAindaNaoFeita",
                  [](Gravacao& g) {
                    Sql(g, "UPDATE ZELTA_VEN.CATEGORIA_PEDIDO SET CONSULTA_SIT_CLIENTE_SEFAZ = NULL"
                           " WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 2");
                  },
                  [](TF_DigitacaoPedidoDetalhe& d) {
                    d.MainTable->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->SetAsInteger(2);
                  },
                  "situação cadastral do cliente na SEFAZ", ""},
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
    d.CheckBox1->SetChecked(true);
    d.MainTable->FieldByName("DATA_ENTREGA")->SetAsDateTime(kHoje + 4);
  });
  ASSERT_EQ(r.mensagens.size(), 1u);
  EXPECT_NE(r.mensagens[0].find("limite permitido de 3 dias úteis"), std::string::npos);
  EXPECT_EQ(Texto("SELECT DATA_ENTREGA FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 1201"),
            "<null>");
  r = Grava(1201, [](TF_DigitacaoPedidoDetalhe& d) {
    d.CheckBox1->SetChecked(true);
    d.MainTable->FieldByName("DATA_ENTREGA")->SetAsDateTime(kHoje + 3);
  }, 0);
  EXPECT_TRUE(r.fechou);
}

}  // namespace
