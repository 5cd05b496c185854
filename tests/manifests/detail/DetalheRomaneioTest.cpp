// The manifest detail driven from the list as a logistics clerk drives it: opening a manifest
// new or for alteration, what the show derives from the row and the settings, the posting rules,
// the load with its weights, removals and loading order, certificates, transshipments and the
// warehouse expedition file with its e-mail.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "edoc/manager/ConsultaClienteSefaz.h"
#include "frame/forms/C_Form5.h"
#include "frame/services/ConsultaSefazRomaneio.h"
#include "frame/Modulo.h"
#include "frame/search/U_PesquisaGlobal.h"
#include "frame/search/U_PesquisaGlobal5.h"
#include "hostdb/Demo.h"
#include "hostdb/StandIns.h"
#include "manifests/detail/RomaneioDetalhe.h"
#include "manifests/detail/U_InformarMotivoRemocaoPedido.h"
#include "manifests/detail/U_Login_Romaneio.h"
#include "manifests/detail/U_Romaneio_Detalhe.h"
#include "orders/entry/U_DigitacaoPedidoDetalhe.h"
#include "platform/data/Session.h"
#include "platform/vcl/Simulate.h"
#include "tests/manifests/Cenario.h"
#include "tests/support/FakeSmtpServer.h"
#include "tests/support/Screenshot.h"

using namespace vcl;
using namespace cenario;

namespace {

constexpr const char* kSenha = "Carga-Fria#27";

class DetalheRomaneioTest : public RomaneioTest {
 protected:
  DetalheRomaneioTest() {
    Setor(1, "01", "Vale do Taquari");
    Cliente(10, "Bom Preço", 1);
    Cliente(11, "Casa de Carnes Lajeado", 1);
    Produto(1);
    Exec("INSERT INTO ZELTA.CONFIG_ZELTA (ORDEM_CARREGAMENTO_ROMANEIO) VALUES (0)");
    Exec("UPDATE ZELTA_FIS.EMPRESA SET CNPJ = '11222333000181' WHERE CODIGO_EMPRESA = 1");
    // The carrier 5 is a third party, with an active entity; the vehicle 7 is active.
    Exec(
        "INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, NOME, ATIVA) VALUES (500,"
        " 'Transportes Serra Ltda', 1)");
    Exec(
        "INSERT INTO ZELTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, CGC,"
        " ID_ENTIDADE, PLACA_VEICULO, UF_PLACA, CAPACIDADE_CARGA, CAPACIDADE_M3)"
        " VALUES (5, 'Transportes Serra Ltda', '99888777000166', 500, 'IAB1C23', 'RS', 9000, 40)");
    Exec(
        "INSERT INTO ZELTA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, DESCRICAO, NUMERO_PLACA, UF_PLACA,"
        " ATIVO_INATIVO, CAPACIDADE_CARGA, CAPACIDADE_M3)"
        " VALUES (7, 'CAMINHAO BAU FRIGORIFICO TRUCADO 3 EIXOS', 'IXT-4B21', 'RS', 'A', 12000, "
        "45)");
    for (auto [uf, nome] :
         {std::pair{"RS", "Rio Grande do Sul"}, {"SC", "Santa Catarina"}, {".", "-"}})
      Exec("INSERT INTO ZELTA_MAT.ESTADO (UF, NOME) VALUES (:U, :N)", {{"U", uf}, {"N", nome}});
    for (auto [c, d] : {std::pair{0, "Por conta do emitente"},
                        {1, "Por conta do destinatário"},
                        {2, "Por conta de terceiros"},
                        {9, "Sem frete"}})
      Exec(
          "INSERT INTO ZELTA_FIS.MODALIDADE_FRETE_NFE (CODIGO_MODALIDADE_FRETE, DESCRICAO)"
          " VALUES (:C, :D)",
          {{"C", c}, {"D", d}});
  }

  // Opens the manifest from the list ("&Altera") and hands the shown detail to the step.
  void Abre(TF_Romaneio* f, int chave, const std::function<void(TF_Romaneio_Detalhe&)>& passo) {
    ASSERT_TRUE(f->Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", chave));
    dialogos.Modal("F_Romaneio_Detalhe", [&](TForm& d) {
      auto& detalhe = dynamic_cast<TF_Romaneio_Detalhe&>(d);
      passo(detalhe);
      if (d.ModalResult() == mrNone) d.SetModalResult(mrCancel);
    });
    UserClick(f->B_Altera);
  }
  // Types over what a code field holds and leaves it with Tab, as the clerk does.
  static void Digita(TDBEdit* e, const std::string& texto) {
    UserReplaceText(e, texto);
    UserKey(e, VK_TAB);
  }
  static void B_LocalizaClickDaLista(TF_Romaneio* f) { UserClick(f->B_Localiza); }
  std::string Linha(int romaneio, const char* colunas) {
    return Texto(std::string("SELECT ") + colunas +
                     " FROM ZELTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :R",
                 {{"R", romaneio}});
  }
};

// ------------------------------------------------------------------ opening and showing

TEST_F(DetalheRomaneioTest, ANewManifestTakesTheCompanysDefaultsAndIsSaved) {
  Exec(
      "UPDATE ZELTA_VEN.PARAMETROS SET SEQUENCIAL_TRANSPORTADORA = 5, FRETE_PADRAO = 'C'"
      " WHERE CODIGO_EMPRESA = 1");
  TF_Romaneio* f = AbreLista();
  std::int64_t chave = 0;
  dialogos.Modal("F_Romaneio_Detalhe", [&](TForm& d) {
    auto& r = dynamic_cast<TF_Romaneio_Detalhe&>(d);
    EXPECT_TRUE(r.novo);
    EXPECT_EQ(r.MainTable->State(), data::dsInsert);
    chave = r.MainTable->FieldByName("SEQUENCIAL_ROMANEIO")->AsInteger();
    EXPECT_EQ(r.MainTable->FieldByName("SEQUENCIAL_TRANSPORTADORA")->AsString(), "5");
    EXPECT_EQ(r.MainTable->FieldByName("RAZAO_SOCIAL_TRANSPORTADORA")->AsString(),
              "Transportes Serra Ltda");
    // The carrier's plate comes with it.
    EXPECT_EQ(r.MainTable->FieldByName("PLACA_VEICULO")->AsString(), "IAB1C23");
    EXPECT_EQ(r.MainTable->FieldByName("FRETE")->AsString(), "E");
    EXPECT_EQ(r.MainTable->FieldByName("DATA")->AsDateTime(), kHoje + 9.5 / 24);
    Digita(r.DBEdit4, "7");
    EXPECT_EQ(r.MainTable->FieldByName("VEICULO_DESCRICAO")->AsString(),
              "CAMINHAO BAU FRIGORIFICO TRUCA");
    EXPECT_EQ(r.MainTable->FieldByName("PLACA_VEICULO")->AsString(), "IXT 4B21");
    UserClick(r.B_Grava);
  });
  UserClick(f->B_Novo);
  ASSERT_GT(chave, 0);
  EXPECT_EQ(Linha(static_cast<int>(chave),
                  "SEQUENCIAL_TRANSPORTADORA || '|' || CODIGO_VEICULO || '|' || PLACA_VEICULO ||"
                  " '|' || UF_PLACA || '|' || FRETE || '|' || SITUACAO"),
            "5|7|IXT 4B21|RS|E|A");
}

// What the show derives from the row, the company and the settings.
TEST_F(DetalheRomaneioTest, TheShowDerivesLocksVisibilitiesAndCaptionsFromRowAndSettings) {
  struct Caso {
    const char* nome;
    std::function<void()> prepara;
    std::function<void(TF_Romaneio_Detalhe&)> confere;
  } casos[] = {
      {"sem nota", [] {},
       [](TF_Romaneio_Detalhe& d) {
         EXPECT_FALSE(d.DBDateEdit1->ReadOnly());
         EXPECT_FALSE(d.DBLK_TipoOperacao->Visible());
         EXPECT_TRUE(d.B_Novo->Enabled());
         EXPECT_TRUE(d.grdCargaDBTableView1->Editing);
         EXPECT_FALSE(d.DBCheckBox2->Visible());  // release box off by default
         EXPECT_TRUE(d.DBEdit9->Visible());       // FRIG: seal shown
         EXPECT_FALSE(d.tsCertificado->TabVisible());
         EXPECT_FALSE(d.GB_Cancelamento->Visible());
         EXPECT_FALSE(d.Edt_HoraSaida->Visible());
         EXPECT_EQ(d.grdCargaDBTableViewOrdem->Caption, "Ordem Embarque");
       }},
      {"faturado",
       [this] {
         Pedido({.chave = 1, .cliente = 10, .romaneio = 11});
         Nota(11, 1);
       },
       [](TF_Romaneio_Detalhe& d) {
         EXPECT_TRUE(d.DBDateEdit1->ReadOnly());
         EXPECT_TRUE(d.DBCheckBox1->ReadOnly());
         EXPECT_FALSE(d.B_Novo->Enabled());
         EXPECT_FALSE(d.grdCargaDBTableView1->Editing);
       }},
      {"pesagem trava a placa",
       [this] {
         Exec("INSERT INTO ZELTA_PEC.PESAGEM (ID_PESAGEM, PLACA) VALUES (3, 'IXT4B21')");
         Exec("UPDATE ZELTA_VEN.ROMANEIO SET ID_PESAGEM = 3 WHERE SEQUENCIAL_ROMANEIO = 11");
       },
       [](TF_Romaneio_Detalhe& d) {
         EXPECT_FALSE(d.DBEdit3->Enabled());
         EXPECT_FALSE(d.DBLK_UF->Enabled());
       }},
      {"lacre por ramo", [this] { Exec("UPDATE ZELTA_FIS.EMPRESA SET RAMO_ATIVIDADE = 'AGRI'"); },
       [](TF_Romaneio_Detalhe& d) {
         EXPECT_FALSE(d.DBEdit9->Visible());
         EXPECT_FALSE(d.Label35->Visible());
       }},
      {"certificados e horários",
       [this] {
         Exec(
             "UPDATE ZELTA_VEN.PARAMETROS SET UTILIZA_CONTROLE_CSN = 1,"
             " HORA_SAIDA_FATURAMENTO = 1, OBRIGA_INF_HORARIO_RECEBIMENTO = 1");
         Exec("UPDATE ZELTA.CONFIG_ZELTA SET ORDEM_CARREGAMENTO_ROMANEIO = 1");
       },
       [](TF_Romaneio_Detalhe& d) {
         EXPECT_TRUE(d.tsCertificado->TabVisible());
         EXPECT_TRUE(d.DBE_Carregamento->Visible());
         EXPECT_TRUE(d.Edt_HoraSaida->Visible());
         EXPECT_TRUE(d.Edt_HoraSaidaSimples->Visible());
         EXPECT_EQ(d.grdCargaDBTableViewOrdem->Caption, "Ordem Carregamento");
         EXPECT_EQ(d.grdCargaDBTableViewOrdem->Width, 130);
         // Sector, receiving time and city right after "Reentrega".
         std::vector<std::string> ordem;
         for (int i = 0; i < d.grdCargaDBTableView1->ColumnCount(); ++i)
           ordem.push_back(d.grdCargaDBTableView1->Columns(i)->FieldName);
         auto pos = [&](const char* c) {
           return std::find(ordem.begin(), ordem.end(), c) - ordem.begin();
         };
         EXPECT_EQ(pos("DESCRICAO_SETOR_ENTREGA"), pos("DESCRICAO_REENTREGA") + 1);
         EXPECT_EQ(pos("HORARIO_RECEBIMENTO"), pos("DESCRICAO_REENTREGA") + 2);
         EXPECT_EQ(pos("CIDADE"), pos("DESCRICAO_REENTREGA") + 3);
       }},
      {"liberação FRIG",
       [this] { Exec("UPDATE ZELTA.CONFIG_ZELTA SET UTILIZA_LIBERACAO_ROMANEIO = 1"); },
       [](TF_Romaneio_Detalhe& d) {
         EXPECT_TRUE(d.DBCheckBox2->Visible());
         EXPECT_EQ(d.DBCheckBox2->Caption(), "Liberar para a Expedição");
         EXPECT_EQ(d.DBCheckBox2->DataField(), "EXPEDIDO");
         EXPECT_EQ(d.MainTable->FieldByName("LIBERADO")->AsString(), "1");
         d.MainTable->Cancel();
       }},
      {"liberação outro ramo",
       [this] {
         Exec("UPDATE ZELTA.CONFIG_ZELTA SET UTILIZA_LIBERACAO_ROMANEIO = 1");
         Exec("UPDATE ZELTA_FIS.EMPRESA SET RAMO_ATIVIDADE = 'AGRI'");
       },
       [](TF_Romaneio_Detalhe& d) {
         EXPECT_EQ(d.DBCheckBox2->Caption(), "Liberar para o Faturamento");
         EXPECT_EQ(d.DBCheckBox2->DataField(), "LIBERADO");
         EXPECT_EQ(d.MainTable->FieldByName("LIBERADO")->AsString(), "0");
       }},
      {"tipo de operação",
       [this] { Exec("UPDATE ZELTA_VEN.PARAMETROS SET ATIVAR_INTEGRACAO_MULTI_CTE = 1"); },
       [](TF_Romaneio_Detalhe& d) {
         EXPECT_TRUE(d.DBLK_TipoOperacao->Visible());
         EXPECT_TRUE(d.Label_TipoOperacao->Visible());
       }},
      {"cancelado", [this] { Exec("UPDATE ZELTA_VEN.ROMANEIO SET SITUACAO = 'C'"); },
       [](TF_Romaneio_Detalhe& d) { EXPECT_TRUE(d.GB_Cancelamento->Visible()); }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Exec("DELETE FROM ZELTA_MAT.NOTA_SAIDA");
    Exec("DELETE FROM ZELTA_VEN.PEDIDO");
    Exec("DELETE FROM ZELTA_VEN.ROMANEIO");
    Exec("DELETE FROM ZELTA_PEC.PESAGEM");
    Exec("UPDATE ZELTA_FIS.EMPRESA SET RAMO_ATIVIDADE = 'FRIG'");
    Exec(
        "UPDATE ZELTA_VEN.PARAMETROS SET UTILIZA_CONTROLE_CSN = 0, HORA_SAIDA_FATURAMENTO = 0,"
        " OBRIGA_INF_HORARIO_RECEBIMENTO = 0, ATIVAR_INTEGRACAO_MULTI_CTE = 0");
    Exec(
        "UPDATE ZELTA.CONFIG_ZELTA SET ORDEM_CARREGAMENTO_ROMANEIO = 0,"
        " UTILIZA_LIBERACAO_ROMANEIO = 0");
    Romaneio({.chave = 11});
    c.prepara();
    TF_Romaneio* f = AbreLista();
    if (std::string(c.nome) == "cancelado") UserClick(f->RB_Cancelados);
    Abre(f, 11, c.confere);
    f->Free();
    janela_ = nullptr;
  }
}

// Without the fiscal seal the general tab closes the gap: 22 pixels, however often it shows.
TEST_F(DetalheRomaneioTest, WithoutTheFiscalSealTheControlsMoveUpExactly22Pixels) {
  Romaneio({.chave = 11});
  TF_Romaneio* f = AbreLista();
  TF_Romaneio_Detalhe* d = f->Detalhe;
  const int desenho = d->GBExpedicao->Top();
  for (int vez = 0; vez < 2; ++vez)
    Abre(f, 11, [&](TF_Romaneio_Detalhe& r) {
      EXPECT_EQ(r.GBExpedicao->Top(), desenho - 22);
      EXPECT_FALSE(r.DBEdit14->Visible());
      r.FormShow(&r);  // as "&Novo" runs the show again
      EXPECT_EQ(r.GBExpedicao->Top(), desenho - 22);
    });
  EXPECT_EQ(d->GBExpedicao->Top(), desenho);  // back at its design top after closing
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET UTILIZA_SELO_FISCAL = 1");
  Abre(f, 11, [&](TF_Romaneio_Detalhe& r) {
    EXPECT_EQ(r.GBExpedicao->Top(), desenho);
    EXPECT_TRUE(r.DBEdit14->Visible());
  });
}

TEST_F(DetalheRomaneioTest, AClerksViewOfAManifestWithItsLoad) {
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET UTILIZA_LIBERACAO_ROMANEIO = 1");
  Romaneio({.chave = 11,
            .veiculo = 7,
            .transportadora = 5,
            .tipoTransporte = "PR",
            .observacoes = "Entrega pela manhã"});
  for (int p : {1, 2})
    Item(Pedido({.chave = p, .cliente = 9 + p, .romaneio = 11, .ordem = p}),
         {.quantidade = 1200.0 * p, .preco = 21.5});
  TF_Romaneio* f = AbreLista();
  Abre(f, 11, [&](TF_Romaneio_Detalhe& d) {
    Fotografa(d, "F_Romaneio_Detalhe");
    d.PageControl1->UserSelectTab(d.tsCarga);
    Fotografa(d, "F_Romaneio_Detalhe_Carga");
    EXPECT_EQ(Coluna(*d.Q_Pedido, "NUMERO_PEDIDO"), (std::vector<std::string>{"1001", "1002"}));
    EXPECT_EQ(d.Label_Bruto->Caption(), "Bruto: 3.600,00");
    EXPECT_EQ(d.Label_Capacidade->Caption(), "Capacidade: 12.000,00");
    EXPECT_EQ(d.Label_Disponivel->Caption(), "Disponível: 8.400,00");
    d.MainTable->Cancel();
  });
}

// A carrier made inactive after the manifest was written: the manifest still opens, set up in
// full, and the clerk is told once so as to choose another.
TEST_F(DetalheRomaneioTest, AManifestWhoseCarrierWasMadeInactiveOpensAndSaysSoOnce) {
  const std::string inativa = "Atenção! Essa Transportadora encontra-se inativada no Sistema.";
  Romaneio({.chave = 11, .transportadora = 5});
  Item(Pedido({.chave = 1, .cliente = 10, .romaneio = 11, .ordem = 1}), {.quantidade = 1200.0});
  Exec("UPDATE ZELTA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = 500");
  TF_Romaneio* f = AbreLista();
  bool abriu = false;
  dialogos.Expect(DialogKind::MessageDlg, mrOk, inativa);
  Abre(f, 11, [&](TF_Romaneio_Detalhe& d) {
    abriu = d.Showing();
    EXPECT_EQ(dialogos.ShownTypes(inativa), std::vector<TMsgDlgType>{mtError});
    EXPECT_EQ(d.MainTable->FieldByName("RAZAO_SOCIAL_TRANSPORTADORA")->AsString(),
              "Transportes Serra Ltda");
    // What the show does after the carrier: the load and its weight.
    EXPECT_EQ(Coluna(*d.Q_Pedido, "NUMERO_PEDIDO"), (std::vector<std::string>{"1001"}));
    EXPECT_EQ(d.Label_Bruto->Caption(), "Bruto: 1.200,00");
    d.MainTable->Cancel();
  });
  EXPECT_TRUE(abriu);
}

// ------------------------------------------------------------------ posting rules

// Each rule refuses the save with its message, kind and focused control; the database keeps
// the manifest as it was.
TEST_F(DetalheRomaneioTest, EachPostingRuleRefusesWithItsMessageAndLeavesTheDatabaseAsItWas) {
  auto campo = [](TF_Romaneio_Detalhe& d, const char* c, const rtl::Variant& v) {
    d.MainTable->FieldByName(c)->SetValue(v);
  };
  struct Caso {
    const char* nome;
    std::function<void()> prepara;
    std::function<void(TF_Romaneio_Detalhe&)> edita;
    DialogKind kind;
    TMsgDlgType tipo;
    const char* texto;
    std::function<TWinControl*(TF_Romaneio_Detalhe&)> foco;
  };
  const Caso casos[] = {
      {"lacre com pedidos abertos",
       [this] {
         Pedido({.chave = 1, .cliente = 10, .romaneio = 11});
         Exec("UPDATE ZELTA_FIS.EMPRESA SET RAMO_ATIVIDADE = 'FRIG'");
       },
       [&](TF_Romaneio_Detalhe& d) { campo(d, "NUMERO_LACRE", "SIF-778"); }, DialogKind::MessageBox,
       mtWarning,
       "Não é permitido gravar o número do lacre no romaneio, pois existem pedidos que não foram"
       " encerrados na Expedição. Por favor, verifique!",
       [](TF_Romaneio_Detalhe& d) -> TWinControl* { return d.DBEdit9; }},
      {"pedido CT-e exigido",
       [this] { Exec("UPDATE ZELTA_VEN.TRANSPORTADORA SET GERAR_CONHECIMENTO_TRANSPORTE = 1"); },
       [](TF_Romaneio_Detalhe&) {}, DialogKind::MessageDlg, mtInformation,
       "Atenção! A Transportadora informada está parametrizada para gerar Conhecimento de "
       "Transporte.\r\nÉ necessário informar o Pedido CT-e. ",
       [](TF_Romaneio_Detalhe& d) -> TWinControl* { return d.edtPedidoCTe; }},
      {"pedido CT-e inexistente", [] {},
       [&](TF_Romaneio_Detalhe& d) { campo(d, "ID_CTE_PEDIDO", 99); }, DialogKind::MessageDlg,
       mtInformation, "Atenção! Pedido CT-e não cadastrado.", nullptr},
      {"pedido CT-e de outro emitente",
       [this] {
         Exec(
             "INSERT INTO ZELTA_FIS.CTE_PEDIDO (ID_CTE_PEDIDO, ID_ENTIDADE_EMITENTE, SITUACAO,"
             " SALDO) VALUES (40, 777, 'A', 100)");
       },
       [&](TF_Romaneio_Detalhe& d) { campo(d, "ID_CTE_PEDIDO", 40); }, DialogKind::MessageDlg,
       mtConfirmation,
       "Atenção! O emitente do Pedido CT-e é diferente da transportadora informada.", nullptr},
      {"pedido CT-e fechado",
       [this] {
         Exec(
             "INSERT INTO ZELTA_FIS.CTE_PEDIDO (ID_CTE_PEDIDO, ID_ENTIDADE_EMITENTE, SITUACAO,"
             " SALDO) VALUES (41, 500, 'F', 100)");
       },
       [&](TF_Romaneio_Detalhe& d) { campo(d, "ID_CTE_PEDIDO", 41); }, DialogKind::MessageDlg,
       mtConfirmation, "Atenção! O Pedido CT-e informado já está Fechado.", nullptr},
      {"pedido CT-e sem saldo",
       [this] {
         Exec(
             "INSERT INTO ZELTA_FIS.CTE_PEDIDO (ID_CTE_PEDIDO, ID_ENTIDADE_EMITENTE, SITUACAO,"
             " SALDO) VALUES (42, 500, 'A', 0)");
       },
       [&](TF_Romaneio_Detalhe& d) { campo(d, "ID_CTE_PEDIDO", 42); }, DialogKind::MessageDlg,
       mtInformation, "Atenção! O Saldo do Pedido CT-e deve ser maior que zero.", nullptr},
      {"armazém", [] {}, [&](TF_Romaneio_Detalhe& d) { campo(d, "LOCAL_EXPEDICAO", "A"); },
       DialogKind::MessageDlg, mtError,
       "Atenção: Para Local de Expedição Armazem, é necessário informar o Armazem! Por favor, "
       "verifique!",
       nullptr},
      {"transbordo sem setor", [] {},
       [&](TF_Romaneio_Detalhe& d) { campo(d, "POSSUI_ROMANEIO_TRANSBORDO", 1); },
       DialogKind::MessageDlg, mtError,
       "Atenção: Para Romaneio que possui Transbordo de Carga é necessário informar o Setor de "
       "Entrega! Por favor, verifique!",
       nullptr},
      {"placa sem UF", [] {}, [&](TF_Romaneio_Detalhe& d) { campo(d, "UF_PLACA", rtl::Variant()); },
       DialogKind::MessageDlg, mtError,
       "Atenção: Para Romaneio que possui Placa Veículo é necessário informar a UF! Por favor, "
       "verifique!",
       nullptr},
      {"liberação com pedidos num módulo sem a consulta na Sefaz",
       [this] {
         SetExigeConsultaSefazExpedicao(nullptr);
         Pedido({.chave = 1, .cliente = 10, .romaneio = 11});
       },
       [](TF_Romaneio_Detalhe& d) { UserClick(d.DBCheckBox2); }, DialogKind::MessageDlg, mtError,
       "OPERAÇÃO NÃO PERMITIDA! Não é possível Liberar para o Faturamento.", nullptr},
      {"motorista inativo",
       [this] {
         Exec("INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, NOME, ATIVA) VALUES (600, 'Ari', 0)");
         Exec(
             "INSERT INTO ZELTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, ID_ENTIDADE)"
             " VALUES (60, 'Ari Becker', 600)");
       },
       [&](TF_Romaneio_Detalhe& d) {
         campo(d, "CODIGO_MOTORISTA", 60);
         campo(d, "MOTORISTA_NOME", "Ari Becker");
       },
       DialogKind::MessageDlg, mtError,
       "Atenção! Esse Motorista encontra-se inativado no Sistema. Verificar o Cadastro de "
       "Entidades! ",
       nullptr},
      {"veículo inativo", [this] { Exec("UPDATE ZELTA_FRO.EQUIPAMENTO SET ATIVO_INATIVO = 'I'"); },
       [&](TF_Romaneio_Detalhe& d) { campo(d, "CODIGO_VEICULO", 7); }, DialogKind::MessageDlg,
       mtWarning, "Atenção! Veículo encontra-se Inativo no sistema. Verifique!", nullptr},
      {"sem transportadora", [] {},
       [&](TF_Romaneio_Detalhe& d) { campo(d, "SEQUENCIAL_TRANSPORTADORA", rtl::Variant()); },
       DialogKind::MessageDlg, mtWarning, "Atenção! Transportadora não informada, verifique!",
       nullptr},
      {"sem data", [] {}, [&](TF_Romaneio_Detalhe& d) { campo(d, "DATA", rtl::Variant()); },
       DialogKind::MessageDlg, mtWarning, "Atenção! Data não informada, verifique!", nullptr},
      {"tipo de operação",
       [this] { Exec("UPDATE ZELTA_VEN.PARAMETROS SET ATIVAR_INTEGRACAO_MULTI_CTE = 1"); },
       [](TF_Romaneio_Detalhe&) {}, DialogKind::MessageDlg, mtInformation,
       "Operação não permitida! É obrigatório informar o Tipo Operação. Por favor verifique.",
       nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Exec("DELETE FROM ZELTA_VEN.PEDIDO");
    Exec("DELETE FROM ZELTA_VEN.ROMANEIO");
    Exec("DELETE FROM ZELTA_FIS.CTE_PEDIDO");
    Exec("UPDATE ZELTA_VEN.TRANSPORTADORA SET GERAR_CONHECIMENTO_TRANSPORTE = 0");
    Exec("UPDATE ZELTA_FRO.EQUIPAMENTO SET ATIVO_INATIVO = 'A'");
    Exec("UPDATE ZELTA_VEN.PARAMETROS SET ATIVAR_INTEGRACAO_MULTI_CTE = 0");
    Exec("UPDATE ZELTA_FIS.EMPRESA SET RAMO_ATIVIDADE = 'AGRI'");
    Exec("UPDATE ZELTA.CONFIG_ZELTA SET UTILIZA_LIBERACAO_ROMANEIO = 1");
    Romaneio({.chave = 11, .transportadora = 5});
    Exec("UPDATE ZELTA_VEN.ROMANEIO SET PLACA_VEICULO = 'IAB1C23', UF_PLACA = 'RS'");
    c.prepara();
    const char* kLinha =
        "NVL(TO_CHAR(SEQUENCIAL_TRANSPORTADORA), '-') || NVL(NUMERO_LACRE, '-') ||"
        " NVL(TO_CHAR(ID_CTE_PEDIDO), '-') || NVL(UF_PLACA, '-') || LIBERADO ||"
        " NVL(LOCAL_EXPEDICAO, '-') || NVL(TO_CHAR(CODIGO_VEICULO), '-')";
    const std::string antes = Linha(11, kLinha);
    TF_Romaneio* f = AbreLista();
    Abre(f, 11, [&](TF_Romaneio_Detalhe& d) {
      c.edita(d);
      dialogos.Clear();
      dialogos.Expect(c.kind, mrOk, c.texto);
      UserClick(d.B_Grava);
      ASSERT_FALSE(dialogos.Shown().empty());
      EXPECT_EQ(dialogos.Shown().back().type, c.tipo);
      if (c.foco) {
        EXPECT_EQ(d.ActiveControl(), c.foco(d));
      }
      EXPECT_EQ(d.ModalResult(), mrNone);  // still open, the row in edit
      d.MainTable->Cancel();
    });
    EXPECT_EQ(Linha(11, kLinha), antes);
    f->Free();
    janela_ = nullptr;
  }
}

// Freight paid by third parties (2) or none (9) skips the freight-bearing rules, but not the
// vehicle, the weighing or the date.
TEST_F(DetalheRomaneioTest, AModalityWithoutFreightSkipsTheCarrierRules) {
  for (int modalidade : {2, 9}) {
    SCOPED_TRACE(modalidade);
    Exec("DELETE FROM ZELTA_VEN.ROMANEIO");
    Romaneio({.chave = 11});
    Exec(
        "UPDATE ZELTA_VEN.ROMANEIO SET CODIGO_MODALIDADE_FRETE = :M, PLACA_VEICULO = 'IAB1C23',"
        " LOCAL_EXPEDICAO = 'A'",
        {{"M", modalidade}});
    TF_Romaneio* f = AbreLista();
    Abre(f, 11, [&](TF_Romaneio_Detalhe& d) { UserClick(d.B_Grava); });
    EXPECT_EQ(
        Linha(11, "NVL(PLACA_VEICULO, '-') || '|' || NVL(TO_CHAR(SEQUENCIAL_TRANSPORTADORA), '-')"),
        "IAB1C23|-");
    Abre(f, 11, [&](TF_Romaneio_Detalhe& d) {
      d.MainTable->FieldByName("DATA")->Clear();
      dialogos.Expect(DialogKind::MessageDlg, mrOk, "Atenção! Data não informada, verifique!");
      UserClick(d.B_Grava);
      d.MainTable->Cancel();
    });
    f->Free();
    janela_ = nullptr;
  }
}

// A cleared weighing is not checked (it would be refused as weighing 0); a container's SIF
// seal that fills an empty seal meets the seal rule too.
TEST_F(DetalheRomaneioTest, AClearedWeighingSavesAndTheContainerSealMeetsTheSealRule) {
  Romaneio({.chave = 11, .transportadora = 5});
  Exec("INSERT INTO ZELTA_PEC.PESAGEM (ID_PESAGEM, PLACA, CANCELADO) VALUES (3, 'IAB1C23', 0)");
  Exec("UPDATE ZELTA_VEN.ROMANEIO SET ID_PESAGEM = 3, PLACA_VEICULO = 'IAB1C23', UF_PLACA = 'RS'");
  TF_Romaneio* f = AbreLista();
  Abre(f, 11, [&](TF_Romaneio_Detalhe& d) {
    d.MainTable->FieldByName("ID_PESAGEM")->Clear();
    UserClick(d.B_Grava);
  });
  EXPECT_EQ(Texto("SELECT NVL(TO_CHAR(ID_PESAGEM), '-') FROM ZELTA_VEN.ROMANEIO"), "-");

  Pedido({.chave = 1, .cliente = 10, .romaneio = 11});
  Exec("INSERT INTO ZELTA_VEN.PARAMETRO_EXPORTACAO (CODIGO_EMPRESA) VALUES (1)");
  Exec(
      "INSERT INTO ZELTA_VEN.CONTAINER (ID_CONTAINER, SEQUENCIAL_PEDIDO, NUMERO_CONTAINER, LACRE,"
      " LACRE_SIF) VALUES (1, 1, 'MSCU1234567', 'AG-55', 'SIF-9001')");
  B_LocalizaClickDaLista(f);
  Abre(f, 11, [&](TF_Romaneio_Detalhe& d) {
    UserReplaceText(d.DBMemo1, "Contêiner de exportação");
    dialogos.Expect(DialogKind::MessageBox, mrOk, "Não é permitido gravar o número do lacre");
    UserClick(d.B_Grava);
    EXPECT_TRUE(d.MainTable->FieldByName("NUMERO_LACRE")->IsNull());
    d.MainTable->Cancel();
  });
  EXPECT_EQ(Texto("SELECT NVL(NUMERO_LACRE, '-') || NVL(NUMERO_CONTAINER, '-') FROM"
                  " ZELTA_VEN.ROMANEIO"),
            "--");
  // Closed at expedition, the container's data is taken.
  Exec("UPDATE ZELTA_VEN.PEDIDO SET EXPEDIDO = 1");
  Abre(f, 11, [&](TF_Romaneio_Detalhe& d) {
    UserReplaceText(d.DBMemo1, "Contêiner de exportação");
    UserClick(d.B_Grava);
  });
  EXPECT_EQ(Texto("SELECT NUMERO_LACRE || '|' || NUMERO_CONTAINER || '|' || NUMERO_LACRE_AGENCIA"
                  " FROM ZELTA_VEN.ROMANEIO"),
            "SIF-9001|MSCU1234567|AG-55");
}

// ------------------------------------------------------------------ load tab

class CargaRomaneioTest : public DetalheRomaneioTest {
 protected:
  CargaRomaneioTest() {
    // The other clerk's workstation is logged in already.
    OutroUsuario("UPDATE ZELTA_VEN.ROMANEIO SET OBSERVACOES = NULL WHERE 1 = 0");
    hostdb::CreateUser(db(), "MSILVA", kSenha);
    db().SetAuthenticator([](const std::string&, const std::string& senha) {
      if (senha != kSenha)
        throw data::EDatabaseError("ORA-01017: invalid username/password; logon denied");
    });
    Exec(
        "INSERT INTO ZELTA_VEN.MOTIVO_REMOCAO_ROM_PEDIDO (ID_MOTIVO_REMOCAO_ROM_PEDIDO, DESCRICAO)"
        " VALUES (4, 'Cliente sem limite')");
    Romaneio({.chave = 11, .transportadora = 5});
    Romaneio({.chave = 10});
    Exec("UPDATE ZELTA_VEN.ROMANEIO SET PLACA_VEICULO = 'IAB1C23', UF_PLACA = 'RS'");
    for (int p : {1, 2, 3})
      Item(Pedido({.chave = p, .cliente = 10, .romaneio = 11, .ordem = p}), {.quantidade = 100});
    Exec(
        "UPDATE ZELTA_VEN.PEDIDO SET USUARIO_INCLUSAO_ROMANEIO = 'MSILVA',"
        " DATA_INCLUSAO_ROMANEIO = SYSDATE, SEQUENCIAL_REGIAO_VENDA = 1");
    Exec(
        "INSERT INTO ZELTA_VEN.ITEM_ROMANEIO (ID_ITEM_ROMANEIO, SEQUENCIAL_ROMANEIO,"
        " SEQUENCIAL_PRODUTO, QUANTIDADE) VALUES (1, 11, 1, 300)");
  }
  void PodeRemover() {
    Exec(
        "INSERT INTO ZELTA_VEN.PERMISSAO_REMOVER_PEDIDO_ROM (CODIGO_EMPRESA, USUARIO)"
        " VALUES (1, 'MSILVA')");
  }
  // Answers the confirmation, the login and the reason as the clerk does.
  void ConfirmaLoginEMotivo() {
    dialogos.Expect(DialogKind::MessageDlg, mrYes,
                    "Deseja remover o(s) Pedido do Romaneio selecionado?");
    dialogos.Modal("F_Login_Romaneio", [](TForm& form) {
      auto& l = dynamic_cast<TF_Login_Romaneio&>(form);
      UserTypeChars(l.EDT_Senha, kSenha);
      UserClick(l.B_OK);
    });
    dialogos.Modal("F_InformarMotivoRemocaoPedido", [](TForm& form) {
      auto& m = dynamic_cast<TF_InformarMotivoRemocaoPedido&>(form);
      m.DBLKMotivo->UserPick(0);
      UserClick(m.B_OK);
    });
  }
  static void Marca(TF_Romaneio_Detalhe& d, int pedido) {
    ASSERT_TRUE(d.Q_Pedido->Locate("SEQUENCIAL_PEDIDO", pedido));
    if (d.Q_Pedido->FieldByName("MARCAR")->AsInteger() != 1)
      d.grdCargaDBTableView1->UserToggleCheck(d.grdCargaDBTableView1->FocusedRow(), 0);
    EXPECT_EQ(d.Q_Pedido->FieldByName("MARCAR")->AsInteger(), 1);
  }
  std::string Pedidos(int romaneio) {
    std::string r;
    data::TQuery q(&db());
    q.SetSQLText(
        "SELECT SEQUENCIAL_PEDIDO FROM ZELTA_VEN.PEDIDO"
        " WHERE SEQUENCIAL_ROMANEIO = :R ORDER BY ORDEM_CARREGAMENTO, SEQUENCIAL_PEDIDO");
    q.ParamByName("R")->SetAsInteger(romaneio);
    q.Open();
    for (; !q.Eof(); q.Next()) r += q.Fields()[0]->AsString() + " ";
    return r;
  }
};

TEST_F(CargaRomaneioTest, EachRemovalRefusalShowsItsMessageAndRemovesNothing) {
  struct Caso {
    const char* nome;
    std::function<void()> prepara;
    std::function<void(TF_Romaneio_Detalhe&)> responde;
  } casos[] = {
      {"sem pedidos", [this] { Exec("UPDATE ZELTA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 10"); },
       [this](TF_Romaneio_Detalhe&) {
         dialogos.Expect(DialogKind::MessageDlg, mrOk, "Não existem pedidos para serem removidos!");
       }},
      {"sem permissão", [] {},
       [this](TF_Romaneio_Detalhe&) {
         dialogos.Expect(DialogKind::MessageDlg, mrOk,
                         "Usuário sem permissão para Remover Pedidos do Romaneios! Por favor, "
                         "verifique as Permissões nos Parâmetros Comerciais!");
       }},
      {"não confirma", [this] { PodeRemover(); },
       [this](TF_Romaneio_Detalhe&) {
         dialogos.Expect(DialogKind::MessageDlg, mrNo, "Deseja remover o(s) Pedido");
       }},
      {"nenhum marcado", [this] { PodeRemover(); },
       [this](TF_Romaneio_Detalhe&) {
         ConfirmaLoginEMotivo();
         dialogos.Expect(DialogKind::MessageDlg, mrOk,
                         "Não existe nenhum Pedido Selecionado, verifique!");
       }},
      {"itens expedidos",
       [this] {
         PodeRemover();
         Exec(
             "INSERT INTO ZELTA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO,"
             " SEQUENCIAL_PRODUTO) SELECT 1, MIN(SEQUENCIAL_ITEM_PEDIDO), 1 FROM "
             "ZELTA_VEN.ITEM_PEDIDO"
             " WHERE SEQUENCIAL_PEDIDO = 2");
       },
       [this](TF_Romaneio_Detalhe& d) {
         Marca(d, 2);
         ConfirmaLoginEMotivo();
         dialogos.Expect(DialogKind::MessageDlg, mrOk, kMsgPedidosExpedidos);
       }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Exec("DELETE FROM ZELTA_VEN.PERMISSAO_REMOVER_PEDIDO_ROM");
    Exec("DELETE FROM ZELTA_VEN.ITEM_PEDIDO_LOTE");
    Exec("UPDATE ZELTA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 11");
    c.prepara();
    const std::string antes = Pedidos(11) + "/" + Pedidos(10);
    TF_Romaneio* f = AbreLista();
    Abre(f, 11, [&](TF_Romaneio_Detalhe& d) {
      c.responde(d);
      UserClick(d.B_RemoverPedido);
    });
    EXPECT_EQ(Pedidos(11) + "/" + Pedidos(10), antes);
    EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_VEN.HISTORICO_REMOCAO_PEDIDOS"), "0");
    f->Free();
    janela_ = nullptr;
  }
}

TEST_F(CargaRomaneioTest, ARemovedOrderLeavesWithItsHistoryAndTheLastTakesTheManifestsItems) {
  PodeRemover();
  host_.FixClock(kHoje + 10.5 / 24);
  TF_Romaneio* f = AbreLista();
  Abre(f, 11, [&](TF_Romaneio_Detalhe& d) {
    ASSERT_EQ(Coluna(*d.Q_Pedido, "SEQUENCIAL_PEDIDO"), (std::vector<std::string>{"1", "2", "3"}));
    Marca(d, 1);
    Marca(d, 3);
    ConfirmaLoginEMotivo();
    UserClick(d.B_RemoverPedido);
    EXPECT_EQ(Coluna(*d.Q_Pedido, "SEQUENCIAL_PEDIDO"), (std::vector<std::string>{"2"}));
  });
  EXPECT_EQ(Pedidos(11), "2 ");
  EXPECT_EQ(Texto("SELECT NVL(TO_CHAR(SEQUENCIAL_ROMANEIO), '-') || '|' || ORDEM_CARREGAMENTO ||"
                  " '|' || NVL(USUARIO_INCLUSAO_ROMANEIO, '-') || '|' ||"
                  " NVL(TO_CHAR(DATA_INCLUSAO_ROMANEIO, 'DD/MM/YYYY'), '-')"
                  " FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 1"),
            "-|0|-|-");
  EXPECT_EQ(Texto("SELECT COUNT(*) || '|' || MIN(ROMANEIO) || '|' || MIN(ID_MOTIVO_REMOCAO_ROM) ||"
                  " '|' || MIN(USUARIO) || '|' || TO_CHAR(MIN(DATA), 'DD/MM/YYYY HH24:MI')"
                  " FROM ZELTA_VEN.HISTORICO_REMOCAO_PEDIDOS WHERE SEQUENCIAL_PEDIDO IN (1, 3)"),
            "2|11|4|MSILVA|16/03/2026 10:30");
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_VEN.ITEM_ROMANEIO"), "1");
  // The last order takes the manifest's items with it.
  Abre(f, 11, [&](TF_Romaneio_Detalhe& d) {
    Marca(d, 2);
    ConfirmaLoginEMotivo();
    UserClick(d.B_RemoverPedido);
  });
  EXPECT_EQ(Pedidos(11), "");
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_VEN.ITEM_ROMANEIO"), "0");
}

TEST_F(CargaRomaneioTest, ARedeliveryGoesBackThroughTheDatabaseAndKeepsTheManifestsItems) {
  PodeRemover();
  Exec("UPDATE ZELTA_VEN.PEDIDO SET REENTREGA = 1 WHERE SEQUENCIAL_PEDIDO = 1");
  Exec(
      "INSERT INTO ZELTA_VEN.CONTROLE_PEDIDO_ENTREGAS (ID_CONTROLE_PEDIDO_ENTREGAS,"
      " SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO, SEQUENCIAL_ROMANEIO_REENTREGA,"
      " ID_BOLETIM_OCORRENCIA_DEV, SITUACAO) VALUES (7, 1, 10, 11, 3, 'P')");
  Exec("UPDATE ZELTA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 10 WHERE SEQUENCIAL_PEDIDO IN (2, 3)");
  TF_Romaneio* f = AbreLista();
  Abre(f, 11, [&](TF_Romaneio_Detalhe& d) {
    EXPECT_EQ(Coluna(*d.Q_Pedido, "DESCRICAO_REENTREGA"), (std::vector<std::string>{"Sim"}));
    Marca(d, 1);
    ConfirmaLoginEMotivo();
    UserClick(d.B_RemoverPedido);
  });
  EXPECT_EQ(Pedidos(11), "");
  EXPECT_EQ(Texto("SELECT SEQUENCIAL_ROMANEIO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 1"),
            "10");
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_VEN.HISTORICO_REMOCAO_PEDIDOS"), "1");
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_VEN.ITEM_ROMANEIO"), "1");
}

// The order leaves its manifest only with its history row: a failing history insert leaves it.
TEST_F(CargaRomaneioTest, AFailedHistoryRowLeavesTheOrderOnItsManifest) {
  PodeRemover();
  Exec("DROP TABLE ZELTA_VEN.HISTORICO_REMOCAO_PEDIDOS");
  TF_Romaneio* f = AbreLista();
  Abre(f, 11, [&](TF_Romaneio_Detalhe& d) {
    Marca(d, 2);
    ConfirmaLoginEMotivo();
    UserClick(d.B_RemoverPedido);
    EXPECT_EQ(Coluna(*d.Q_Pedido, "SEQUENCIAL_PEDIDO"), (std::vector<std::string>{"1", "2", "3"}));
  });
  ASSERT_EQ(erros.size(), 1u);
  erros.clear();
  EXPECT_EQ(Pedidos(11), "1 2 3 ");
  EXPECT_EQ(Texto("SELECT NVL(USUARIO_INCLUSAO_ROMANEIO, '-') FROM ZELTA_VEN.PEDIDO"
                  " WHERE SEQUENCIAL_PEDIDO = 2"),
            "MSILVA");
}

// A manifest the routing system arranged loses all its orders at once, marked or not.
TEST_F(CargaRomaneioTest, ARoutedManifestLosesAllItsOrdersAtOnce) {
  PodeRemover();
  Exec(
      "INSERT INTO ZELTA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO (ID_RETORNO_ROTEIRIZADOR_PEDIDO,"
      " SEQUENCIAL_PEDIDO) VALUES (1, 3)");
  TF_Romaneio* f = AbreLista();
  Abre(f, 11, [&](TF_Romaneio_Detalhe& d) {
    dialogos.Expect(DialogKind::MessageDlg, mrYes,
                    "Deseja remover o(s) Pedido do Romaneio selecionado?");
    dialogos.Modal("F_Login_Romaneio", [](TForm& form) {
      auto& l = dynamic_cast<TF_Login_Romaneio&>(form);
      UserTypeChars(l.EDT_Senha, kSenha);
      UserClick(l.B_OK);
    });
    dialogos.Modal("F_InformarMotivoRemocaoPedido", [this](TForm& form) {
      auto& m = dynamic_cast<TF_InformarMotivoRemocaoPedido&>(form);
      m.DBLKMotivo->UserPick(0);
      dialogos.Expect(DialogKind::MessageDlg, mrYes, "Será necessário remover TODOS os pedidos");
      UserClick(m.B_OK);
    });
    UserClick(d.B_RemoverPedido);
    EXPECT_TRUE(d.Q_Pedido->IsEmpty());
  });
  EXPECT_EQ(Pedidos(11), "");
  EXPECT_EQ(
      Texto("SELECT COUNT(*) || '|' || MIN(ROMANEIO) FROM ZELTA_VEN.HISTORICO_REMOCAO_PEDIDOS"),
      "3|11");
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_VEN.ITEM_ROMANEIO"), "0");
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 55"), "3");
}

TEST_F(CargaRomaneioTest, TheLoadingOrderMovesThroughTheDatabaseUnlessTheManifestWasRouted) {
  TF_Romaneio* f = AbreLista();
  Abre(f, 11, [&](TF_Romaneio_Detalhe& d) {
    ASSERT_TRUE(d.Q_Pedido->Locate("SEQUENCIAL_PEDIDO", 1));
    UserClick(d.B_RetardarOrdemCarregamento);
    EXPECT_EQ(Coluna(*d.Q_Pedido, "SEQUENCIAL_PEDIDO"), (std::vector<std::string>{"2", "1", "3"}));
    EXPECT_EQ(d.Q_Pedido->FieldByName("SEQUENCIAL_PEDIDO")->AsString(), "1");  // kept its place
    UserClick(d.B_AdiantarOrdemCarregamento);
    EXPECT_EQ(Coluna(*d.Q_Pedido, "SEQUENCIAL_PEDIDO"), (std::vector<std::string>{"1", "2", "3"}));
  });
  Exec(
      "INSERT INTO ZELTA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO (ID_RETORNO_ROTEIRIZADOR_PEDIDO,"
      " SEQUENCIAL_PEDIDO) VALUES (1, 3)");
  Abre(f, 11, [&](TF_Romaneio_Detalhe& d) {
    dialogos.Expect(DialogKind::MessageDlg, mrOk,
                    "Operação não permitida para Romaneios Roteirizados Automaticamente!");
    UserClick(d.B_AdiantarOrdemCarregamento);
  });
  EXPECT_EQ(Pedidos(11), "1 2 3 ");
  // An employee allowed to change routed manifests may move them.
  Exec(
      "INSERT INTO ZELTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME,"
      " PERMITE_ALTERAR_ROM_INTEGRADO) VALUES (70, 'Marta Silva', 'MSILVA', 1)");
  Abre(f, 11, [&](TF_Romaneio_Detalhe& d) {
    ASSERT_TRUE(d.Q_Pedido->Locate("SEQUENCIAL_PEDIDO", 3));
    UserClick(d.B_AdiantarOrdemCarregamento);
  });
  EXPECT_EQ(Pedidos(11), "1 3 2 ");
  // Configured to load from the highest position down, the grid lists them so.
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET ORDEM_CARREGAMENTO_ROMANEIO = 1");
  Abre(f, 11, [&](TF_Romaneio_Detalhe& d) {
    EXPECT_EQ(Coluna(*d.Q_Pedido, "SEQUENCIAL_PEDIDO"), (std::vector<std::string>{"2", "3", "1"}));
  });
}

// Another clerk moves orders of the load after the tab was read: they stay where that clerk put
// them and are named; the rest of the clerk's work goes through.
TEST_F(CargaRomaneioTest, OrdersAnotherClerkMovedMeanwhileAreLeftAndNamed) {
  PodeRemover();
  TF_Romaneio* f = AbreLista();
  Abre(f, 11, [&](TF_Romaneio_Detalhe& d) {
    Marca(d, 1);
    Marca(d, 3);
    ConfirmaLoginEMotivo();
    OutroUsuario(
        "UPDATE ZELTA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 10 WHERE SEQUENCIAL_PEDIDO = 1");
    dialogos.Expect(DialogKind::MessageDlg, mrOk, "\rPedido 1001: está no romaneio 10.");
    UserClick(d.B_RemoverPedido);
    EXPECT_EQ(Coluna(*d.Q_Pedido, "SEQUENCIAL_PEDIDO"), (std::vector<std::string>{"2"}));

    // Moved up after another clerk changed its place: nothing moves.
    ASSERT_TRUE(d.Q_Pedido->Locate("SEQUENCIAL_PEDIDO", 2));
    OutroUsuario("UPDATE ZELTA_VEN.PEDIDO SET ORDEM_CARREGAMENTO = 5 WHERE SEQUENCIAL_PEDIDO = 2");
    dialogos.Expect(DialogKind::MessageDlg, mrOk,
                    "Pedido 1002: mudou de posição na ordem de carregamento.");
    UserClick(d.B_AdiantarOrdemCarregamento);
    EXPECT_EQ(Coluna(*d.Q_Pedido, "ORDEM_CARREGAMENTO"), (std::vector<std::string>{"5"}));

    // The expedition place of an order taken to another manifest meanwhile is not written.
    OutroUsuario(
        "UPDATE ZELTA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 10 WHERE SEQUENCIAL_PEDIDO = 2");
    dialogos.Expect(DialogKind::MessageDlg, mrOk, "Pedido 1002: está no romaneio 10.");
    d.Q_Pedido->Edit();
    d.Q_Pedido->FieldByName("LOCAL_EXPEDICAO")->SetAsString("A");
    d.Q_Pedido->Post();
    EXPECT_TRUE(d.Q_Pedido->IsEmpty());
  });
  EXPECT_EQ(Pedidos(10), "1 2 ");
  EXPECT_EQ(Pedidos(11), "");
  EXPECT_EQ(Texto("SELECT NVL(LOCAL_EXPEDICAO, '-') FROM ZELTA_VEN.PEDIDO"
                  " WHERE SEQUENCIAL_PEDIDO = 2"),
            "-");
  EXPECT_EQ(Texto("SELECT LISTAGG(SEQUENCIAL_PEDIDO, ',') WITHIN GROUP (ORDER BY"
                  " SEQUENCIAL_PEDIDO) FROM ZELTA_VEN.HISTORICO_REMOCAO_PEDIDOS"),
            "3");
}

// A save does not write back over what another clerk did to the manifest meanwhile (cancelled,
// released, reported): nothing is written, and the clerk is told.
TEST_F(DetalheRomaneioTest, ASaveDoesNotUndoWhatAnotherClerkDidToTheManifest) {
  Romaneio({.chave = 11, .transportadora = 5});
  Exec("UPDATE ZELTA_VEN.ROMANEIO SET PLACA_VEICULO = 'IAB1C23', UF_PLACA = 'RS'");
  const char* estado =
      "NVL(SITUACAO, '-') || '|' || LIBERADO || '|' || NVL(STATUS_MONITORAMENTO, '-') || '|' ||"
      " NVL(OBSERVACOES, '-')";
  TF_Romaneio* f = AbreLista();
  // The clerk edits the observation and saves after the other clerk's change; `outro` empty:
  // nobody else changed it.
  auto grava = [&](const std::string& outro, const char* observacao) {
    UserClick(f->B_Localiza);
    Abre(f, 11, [&](TF_Romaneio_Detalhe& d) {
      if (!outro.empty()) OutroUsuario(outro);
      UserReplaceText(d.DBMemo1, observacao);
      UserClick(d.B_Grava);
      if (outro.empty()) return;
      EXPECT_EQ(d.MainTable->State(), data::dsEdit);  // still the clerk's to close
      dialogos.Expect(DialogKind::MessageDlg, mrNo, "Dados alterados. Deseja gravar o registro?");
    });
    if (outro.empty()) return;
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_NE(erros[0].find("Atenção! Este romaneio foi alterado por outro usuário"),
              std::string::npos)
        << erros[0];
    erros.clear();
  };
  grava("UPDATE ZELTA_VEN.ROMANEIO SET LIBERADO = 1", "Sai às 5h");
  EXPECT_EQ(Linha(11, estado), "A|1|-|-");
  grava("UPDATE ZELTA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = 'A'", "Sai às 5h");
  EXPECT_EQ(Linha(11, estado), "A|1|A|-");
  // Read again, the save goes through.
  grava("", "Sai às 5h");
  EXPECT_EQ(Linha(11, estado), "A|1|A|Sai às 5h");
  grava("UPDATE ZELTA_VEN.ROMANEIO SET SITUACAO = 'C'", "Sai às 6h");
  EXPECT_EQ(Linha(11, estado), "C|1|A|Sai às 5h");
}

// 25 units to bill of a product packed 12 to a box: two boxes of the reference product and one
// twelfth of a box.
TEST_F(DetalheRomaneioTest, WeightsCountWholeBoxesAndTheLooseRestOfTheReferenceProduct) {
  Produto(20, "KG", 9, 10, 1, 20, 0.5);
  Produto(21, "UN", 0, 0, 12, 20, 0);
  Romaneio({.chave = 11, .veiculo = 7, .tipoTransporte = "PR"});
  Item(Pedido({.chave = 1, .cliente = 10, .romaneio = 11}),
       {.produto = 21, .tipo = "U", .quantidade = 25, .preco = 2});
  GravaChaveRomaneio(11);
  TResumoPeso r = ResumoPeso(7, "PR", rtl::Variant());
  EXPECT_NEAR(r.PesoBruto, 2 * 10 + 10.0 / 12, 1e-9);
  EXPECT_NEAR(r.PesoLiquido, 2 * 9 + 9.0 / 12, 1e-9);
  EXPECT_NEAR(r.Volume, 2 * 0.5 + 0.5 / 12, 1e-9);
  EXPECT_EQ(r.Capacidade, 12000);
  EXPECT_NEAR(r.CapacidadeDisponivel, 12000 - r.PesoBruto, 1e-9);
  EXPECT_EQ(r.QuantidadeTotal, 1);
  EXPECT_DOUBLE_EQ(r.ValorTotal, 50);
  // A third party's transport counts the carrier's capacity.
  EXPECT_EQ(ResumoPeso(7, "TE", 5).Capacidade, 9000);
}

TEST_F(DetalheRomaneioTest, TheWeighbridgeAgreesWithin40KgAndIsRedBeyond) {
  EXPECT_EQ(CorPesoBalancao(1000, 1040), clNavy);
  EXPECT_EQ(CorPesoBalancao(1000, 960), clNavy);
  EXPECT_EQ(CorPesoBalancao(1000, 1040.01), clRed);
  EXPECT_EQ(CorPesoBalancao(1000, 959.99), clRed);
  Romaneio({.chave = 11, .veiculo = 7, .tipoTransporte = "PR"});
  Exec(
      "UPDATE ZELTA_VEN.ROMANEIO SET PLACA_VEICULO = 'IXT 4B21', UF_PLACA = 'RS',"
      " DATA_SAIDA = :D",
      {{"D", kHoje}});
  Item(Pedido({.chave = 1, .cliente = 10, .romaneio = 11}), {.quantidade = 1000});
  Exec(
      "INSERT INTO ZELTA_PEC.PESAGEM (ID_PESAGEM, PLACA, CODIGO_EMPRESA, PESO_BRUTO, PESO_LIQUIDO,"
      " DATA_PESO_BRUTO) VALUES (30, 'IXT-4B21', 1, 15000, 1040.01, :D)",
      {{"D", kHoje - 0.5}});
  TF_Romaneio* f = AbreLista();
  Abre(f, 11, [&](TF_Romaneio_Detalhe& d) {
    EXPECT_TRUE(d.Panel_Balancao->Visible());
    EXPECT_EQ(d.Label_PesoBalancao->Caption(), "Peso Balanção: 1.040,01");
    EXPECT_EQ(d.Label_PesoBalancao->Font().Color, clRed);
  });
  Exec("UPDATE ZELTA_PEC.PESAGEM SET PESO_LIQUIDO = 1040");
  Abre(f, 11,
       [&](TF_Romaneio_Detalhe& d) { EXPECT_EQ(d.Label_PesoBalancao->Font().Color, clNavy); });
  // A weighing two days before the exit is not this load's.
  Exec("UPDATE ZELTA_PEC.PESAGEM SET DATA_PESO_BRUTO = :D", {{"D", kHoje - 2}});
  Abre(f, 11, [&](TF_Romaneio_Detalhe& d) { EXPECT_FALSE(d.Panel_Balancao->Visible()); });
}

// ------------------------------------------------------------------ warehouse file

class ArquivoArmazemTest : public DetalheRomaneioTest {
 protected:
  ArquivoArmazemTest() {
    Exec("UPDATE ZELTA.CONFIG_ZELTA SET UTILIZA_LIBERACAO_ROMANEIO = 1");
    Exec(
        "INSERT INTO ZELTA_VEN.ARMAZEM_EXPORTACAO (ID_ARMAZEM_EXPORTACAO, NOME, E_MAIL)"
        " VALUES (3, 'Armazém Portonave', 'expedicao@armazem.test')");
    Produto(7891234, "UN");
    Exec(
        "UPDATE ZELTA_VEN.PRODUTO SET TIPO_CLASSIFICACAO = 'CCO' WHERE SEQUENCIAL_PRODUTO = "
        "7891234");
    Romaneio({.chave = 11, .transportadora = 5, .setor = 1});
    Exec(
        "UPDATE ZELTA_VEN.ROMANEIO SET PLACA_VEICULO = 'IXT 4B21', UF_PLACA = 'RS', EXPEDIDO = 1,"
        " LIBERADO = 1, LOCAL_EXPEDICAO = 'A', ID_ARMAZEM_EXPORTACAO = 3");
    Pedido({.chave = 1, .cliente = 10, .romaneio = 11});
    Pedido({.chave = 2, .cliente = 11, .romaneio = 11});
    Exec("UPDATE ZELTA_VEN.PEDIDO SET LOCAL_EXPEDICAO = DECODE(SEQUENCIAL_PEDIDO, 1, 'A', 'L')");
    Item(1, {.tipo = "P", .quantidade = 250.5});
    Item(1, {.produto = 7891234, .tipo = "U", .quantidade = 12, .pesoMedio = 2.75});
    Item(2, {.quantidade = 80});
    Exec("UPDATE ZELTA_VEN.ITEM_PEDIDO SET QUANTIDADE_EXPEDIDO = 0");
    // Reserved 10 units weighing 251 kg (25.1 kg each), and 12 units weighing 33 kg.
    Exec(
        "INSERT INTO ZELTA_VEN.ESTOQUE_RESERVADO (ID_ESTOQUE_RESERVADO, SEQUENCIAL_ITEM_PEDIDO,"
        " QUANTIDADE, PESO) SELECT SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_ITEM_PEDIDO,"
        " DECODE(SEQUENCIAL_PRODUTO, 1, 10, 12), DECODE(SEQUENCIAL_PRODUTO, 1, 251, 33)"
        " FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 1");
    pasta_ =
        std::filesystem::temp_directory_path() / ("zelta-armazem-" + std::to_string(::getpid()));
    std::filesystem::create_directories(pasta_);
  }
  ~ArquivoArmazemTest() override { std::filesystem::remove_all(pasta_); }
  static std::string Le(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::string Guardado() {
    rtl::Variant v =
        Scalar("SELECT ARQUIVO_GERADO FROM ZELTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 11");
    if (v.IsNull()) return "<null>";
    const rtl::Bytes& b = v.AsBytes();
    return std::string(b.begin(), b.end());
  }
  void Empresa(const std::string& smtp, int porta) {
    Exec(
        "UPDATE ZELTA_FIS.EMPRESA SET SMTP = :S, PORTA = :P, POP3 = 110,"
        " MAIL_FATURAMENTO_SAIDA = 'romaneios@frigorifico.test', SENHA_FATURAMENTO = 'segredo',"
        " UTILIZA_AUTENTICACAO_SERVIDOR = 0, POSSUI_CONEXAO_SEGURA_SSL = 0",
        {{"S", smtp.empty() ? rtl::Variant() : rtl::Variant(smtp)}, {"P", porta}});
  }
  std::filesystem::path pasta_;
};

TEST_F(ArquivoArmazemTest, TheFileHasOne165ColumnLinePerWarehouseItemAndIsStoredByteForByte) {
  const auto destino = pasta_ / "Romaneio11.TXT";
  TF_Romaneio* f = AbreLista();
  Abre(f, 11, [&](TF_Romaneio_Detalhe& d) {
    EXPECT_TRUE(d.B_SalvarArquivo->Enabled());
    EXPECT_EQ(d.DBT_Armazem->Caption(), "Armazém Portonave");
    dialogos.AnswerText(destino.string());
    dialogos.Expect(DialogKind::MessageDlg, mrOk, "Arquivo Gerado com Sucesso! ");
    UserClick(d.B_SalvarArquivo);
    d.MainTable->Cancel();
  });
  const auto& mostrados = dialogos.Shown();
  auto salvar = std::find_if(mostrados.begin(), mostrados.end(),
                             [](const ShownDialog& s) { return s.kind == DialogKind::SaveFile; });
  ASSERT_NE(salvar, mostrados.end());
  EXPECT_EQ(salvar->value, "Romaneio11.TXT");
  const char* raiz = std::getenv("ZELTA_SOURCE_DIR");
  ASSERT_NE(raiz, nullptr);
  const std::string gabarito =
      Le(std::filesystem::path(raiz) / "tests/manifests/golden/Romaneio11.TXT");
  EXPECT_EQ(Le(destino), gabarito);
  EXPECT_EQ(Guardado(), gabarito);
}

TEST_F(ArquivoArmazemTest, AValueWiderThanItsFieldRefusesTheFileAndANotExpeditedManifestToo) {
  // 3,000,000 kg at 25.1 kg a unit are 119,522 units: six digits for a five-digit field.
  Exec(
      "UPDATE ZELTA_VEN.ITEM_PEDIDO SET QUANTIDADE = 3000000 WHERE SEQUENCIAL_PEDIDO = 1"
      " AND SEQUENCIAL_PRODUTO = 1");
  const auto destino = pasta_ / "Romaneio11.TXT";
  TF_Romaneio* f = AbreLista();
  Abre(f, 11, [&](TF_Romaneio_Detalhe& d) {
    dialogos.AnswerText(destino.string());
    dialogos.Expect(DialogKind::MessageDlg, mrOk,
                    "O valor 119522 do campo Quantidade do item do pedido 1 (produto 1) não cabe "
                    "nas 5 posições do arquivo do armazém. Nenhum arquivo foi gerado.");
    UserClick(d.B_SalvarArquivo);
    d.MainTable->Cancel();
  });
  EXPECT_FALSE(std::filesystem::exists(destino));
  EXPECT_EQ(Guardado(), "<null>");
  Exec("UPDATE ZELTA_VEN.ROMANEIO SET EXPEDIDO = 0");
  UserClick(f->B_Localiza);
  Abre(f, 11, [&](TF_Romaneio_Detalhe& d) {
    dialogos.Expect(
        DialogKind::MessageDlg, mrOk,
        "Para Salvar o Arquivo é necessário marcar a opção \"Liberar para Expedição\"!");
    UserClick(d.B_SalvarArquivo);
    dialogos.Expect(
        DialogKind::MessageDlg, mrOk,
        "Para Enviar o Arquivo é necessário marcar a opção \"Liberar para Expedição\"!");
    UserClick(d.B_EnviarArquivo);
    d.MainTable->Cancel();
  });
}

TEST_F(ArquivoArmazemTest, TheStoredFileIsMailedToTheWarehouse) {
  testsupport::FakeSmtpServer servidor;
  Empresa("127.0.0.1", servidor.Port());
  const std::string arquivo = "linha 1\r\nlinha 2\r\n";
  data::TQuery q(&db());
  q.SetSQLText("UPDATE ZELTA_VEN.ROMANEIO SET ARQUIVO_GERADO = :A WHERE SEQUENCIAL_ROMANEIO = 11");
  q.ParamByName("A")->SetAsBlob(rtl::Bytes(arquivo.begin(), arquivo.end()));
  q.ExecSQL();
  TEmail e = PreparaEmailArmazem(11);
  EXPECT_EQ(e.subject, "Referente ao Romaneio 11");
  EXPECT_EQ(e.corpo, "Segue e-mail com o arquivo em anexo referente ao Romaneio 11");
  EXPECT_EQ(e.origem, "romaneios@frigorifico.test");
  EXPECT_EQ(e.destino, "expedicao@armazem.test");
  EXPECT_EQ(e.passSmtp, "segredo");
  EXPECT_EQ(std::filesystem::path(e.anexo).filename(), "ROMANEIO11.TXT");
  EXPECT_EQ(Le(e.anexo), arquivo);

  TF_Romaneio* f = AbreLista();
  Abre(f, 11, [&](TF_Romaneio_Detalhe& d) {
    dialogos.Expect(DialogKind::MessageBox, mrYes,
                    "Deseja enviar o Arquivo referente ao Romaneio 11 por e-mail ao Armazém?");
    UserClick(d.B_EnviarArquivo);
    d.MainTable->Cancel();
  });
  EXPECT_EQ(dialogos.Shown().back().caption, "Atenção");
  auto mensagens = servidor.Messages();
  ASSERT_EQ(mensagens.size(), 1u);
  const auto& m = mensagens[0];
  EXPECT_EQ(m.MailFrom, "romaneios@frigorifico.test");
  EXPECT_EQ(m.Recipients, (std::vector<std::string>{"expedicao@armazem.test"}));
  EXPECT_EQ(m.Header("Subject"), "Referente ao Romaneio 11");
  EXPECT_NE(m.Data.find("Segue e-mail com o arquivo em anexo referente ao Romaneio 11"),
            std::string::npos);
  EXPECT_NE(m.Data.find("ROMANEIO11.TXT"), std::string::npos);
  EXPECT_NE(m.Data.find("bGluaGEgMQ0KbGluaGEgMg0K"), std::string::npos);  // the file, base64
}

TEST_F(ArquivoArmazemTest, MissingSenderOrRecipientSettingsAreToldAndNothingIsSent) {
  testsupport::FakeSmtpServer servidor;
  struct Caso {
    std::string smtp;
    const char* email;
    const char* mensagem;
  } casos[] = {
      {"", "expedicao@armazem.test",
       "ATENÇÃO! É necessário configurar os dados do E-mail do Remetente no\nCadastro de "
       "Empresas aba Parâmetros Internet. Por favor verifique."},
      {"127.0.0.1", nullptr,
       "ATENÇÃO! É necessário configurar o E-mail do Destinatário no Cadastro do Armazem. Por "
       "favor verifique."},
  };
  TF_Romaneio* f = AbreLista();
  for (const Caso& c : casos) {
    Empresa(c.smtp, servidor.Port());
    Exec("UPDATE ZELTA_VEN.ARMAZEM_EXPORTACAO SET E_MAIL = :E",
         {{"E", c.email ? rtl::Variant(c.email) : rtl::Variant()}});
    Abre(f, 11, [&](TF_Romaneio_Detalhe& d) {
      dialogos.Expect(DialogKind::MessageBox, mrYes, "Deseja enviar o Arquivo");
      dialogos.Expect(DialogKind::MessageDlg, mrOk, c.mensagem);
      UserClick(d.B_EnviarArquivo);
      EXPECT_EQ(dialogos.Shown().back().type, mtError);
      d.MainTable->Cancel();
    });
  }
  EXPECT_TRUE(servidor.Messages().empty());
}

// ------------------------------------------------------------------ transshipment, certificates

TEST_F(DetalheRomaneioTest, ATransshipmentInheritsFromItsManifestAndIsCheckedBeforeItIsKept) {
  Exec("INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, NOME, ATIVA) VALUES (601, 'Ivo', 0)");
  Exec(
      "INSERT INTO ZELTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, ID_ENTIDADE)"
      " VALUES (61, 'Ivo Sartori', 601)");
  Romaneio({.chave = 11, .transportadora = 5, .tipoTransporte = "TE"});
  Exec(
      "UPDATE ZELTA_VEN.ROMANEIO SET PLACA_VEICULO = 'IAB1C23', UF_PLACA = 'RS', FRETE = 'D',"
      " DATA_SAIDA = :D, EXPEDIDO = 1, LIBERADO = 1, POSSUI_ROMANEIO_TRANSBORDO = 1,"
      " ID_SETOR_ENTREGA = 1, SEQUENCIAL_REGIAO_VENDA = 4",
      {{"D", kHoje + 1}});
  TF_Romaneio* f = AbreLista();
  Abre(f, 11, [&](TF_Romaneio_Detalhe& d) {
    EXPECT_TRUE(d.tsTransbordo->TabVisible());
    EXPECT_FALSE(d.DBEdit8->Enabled());  // a manifest with transshipments has no master
    data::TQuery* t = d.Q_RomaneioTransbordo;
    t->Insert();
    auto v = [&](const char* c) { return t->FieldByName(c)->AsString(); };
    EXPECT_EQ(v("SEQUENCIAL_ROMANEIO_MESTRE"), "11");
    EXPECT_EQ(v("TRANSBORDO_CARGA"), "1");
    EXPECT_EQ(v("CODIGO_EMPRESA"), "1");
    EXPECT_EQ(v("SEQUENCIAL_REGIAO_VENDA"), "4");
    EXPECT_EQ(v("FRETE"), "D");
    EXPECT_EQ(v("TIPO_TRANSPORTE"), "TE");
    EXPECT_EQ(v("EXPEDIDO") + v("LIBERADO"), "11");
    EXPECT_EQ(t->FieldByName("DATA_SAIDA")->AsDateTime(), kHoje + 1);
    struct Caso {
      std::function<void()> prepara;
      const char* mensagem;
    } casos[] = {
        {[&] { t->FieldByName("SEQUENCIAL_TRANSPORTADORA")->Clear(); },
         "Atenção! É obrigatório informar uma transportadora!"},
        {[&] { t->FieldByName("SEQUENCIAL_TRANSPORTADORA")->SetAsInteger(5); },
         "Atenção! É necessário configurar o Método de Cálculo Frete Transbordo para esta "
         "Transportadora! Verifique cadastro de Transportadora, aba Frete Venda!"},
        {[&] {
           Exec(
               "INSERT INTO ZELTA_VEN.TRANSPORTADORA_FRETE_VENDA (SEQUENCIAL_TRANSPORTADORA,"
               " CODIGO_EMPRESA, ID_CALCULO_TRANSBORDO) VALUES (5, 1, 2)");
           t->FieldByName("CODIGO_MOTORISTA")->SetAsInteger(61);
         },
         "Atenção! Esse Motorista encontra-se inativado no Sistema."},
        {[&] {
           t->FieldByName("CODIGO_MOTORISTA")->Clear();
           t->FieldByName("CODIGO_ENTREGADOR2")->SetAsInteger(61);
         },
         "Atenção! Esse Entregador encontra-se inativado no Sistema."},
    };
    for (const Caso& c : casos) {
      c.prepara();
      dialogos.Expect(DialogKind::MessageDlg, mrOk, c.mensagem);
      EXPECT_THROW(t->Post(), rtl::EAbort);
    }
    t->FieldByName("CODIGO_ENTREGADOR2")->Clear();
    t->Post();
    t->ApplyUpdates();
    t->CommitUpdates();
    d.MainTable->Cancel();
  });
  EXPECT_EQ(Texto("SELECT SEQUENCIAL_ROMANEIO_MESTRE || '|' || TRANSBORDO_CARGA || '|' ||"
                  " SEQUENCIAL_TRANSPORTADORA || '|' || FRETE FROM ZELTA_VEN.ROMANEIO"
                  " WHERE SEQUENCIAL_ROMANEIO <> 11"),
            "11|1|5|D");
  // A child that holds orders (put there by another clerk while the tab was shown) stays: they
  // would be left on a manifest that is gone.
  const std::string filho =
      Texto("SELECT SEQUENCIAL_ROMANEIO FROM ZELTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO <> 11");
  Pedido({.chave = 1, .cliente = 10});
  Abre(f, 11, [&](TF_Romaneio_Detalhe& d) {
    OutroUsuario("UPDATE ZELTA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = :R WHERE SEQUENCIAL_PEDIDO = 1",
                 {{"R", std::stoll(filho)}});
    dialogos.Expect(DialogKind::MessageBox, mrOk,
                    "O romaneio de transbordo " + filho +
                        " possui 1 pedidos relacionados em sua carga!\rRemova esses pedidos da "
                        "carga para excluir o romaneio.");
    UserClick(d.b_excluitransbordo);
    EXPECT_EQ(d.Q_RomaneioTransbordo->RecordCount(), 1);
    EXPECT_EQ(Coluna(*d.Q_Pedido, "SEQUENCIAL_PEDIDO"), (std::vector<std::string>{"1"}));
    d.MainTable->Cancel();
  });
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_VEN.ROMANEIO"), "2");
  Exec("UPDATE ZELTA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = NULL");
  // Deleted at once; an empty tab says so.
  Abre(f, 11, [&](TF_Romaneio_Detalhe& d) {
    ASSERT_EQ(d.Q_RomaneioTransbordo->RecordCount(), 1);
    UserClick(d.b_excluitransbordo);
    dialogos.Expect(DialogKind::MessageBox, mrOk, "Não existe nenhum registro para ser excluído!");
    UserClick(d.b_excluitransbordo);
    EXPECT_EQ(dialogos.Shown().back().caption, ".:: Advertência ::.");
    EXPECT_TRUE(d.chk_Transbordo->Enabled());
    EXPECT_TRUE(d.b_incluitransbordo->Enabled());
    d.MainTable->Cancel();
  });
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_VEN.ROMANEIO"), "1");
}

// With transshipment manifests, "Transbordo de Carga" may change only once an invoice of the
// group was printed.
TEST_F(DetalheRomaneioTest, TheTransshipmentBoxFollowsThePrintedInvoicesOfTheGroup) {
  Romaneio({.chave = 11, .transportadora = 5});
  Romaneio({.chave = 12, .mestre = 11, .transbordo = 1});
  Exec(
      "UPDATE ZELTA_VEN.ROMANEIO SET PLACA_VEICULO = 'IAB1C23', UF_PLACA = 'RS',"
      " POSSUI_ROMANEIO_TRANSBORDO = 1, ID_SETOR_ENTREGA = 1 WHERE SEQUENCIAL_ROMANEIO = 11");
  Pedido({.chave = 1, .cliente = 10, .romaneio = 12});
  TF_Romaneio* f = AbreLista();
  Abre(f, 11, [&](TF_Romaneio_Detalhe& d) {
    EXPECT_EQ(Coluna(*d.Q_RomaneioTransbordo, "SEQUENCIAL_ROMANEIO"),
              (std::vector<std::string>{"12"}));
    // The transshipment's orders are the load's too.
    EXPECT_EQ(Coluna(*d.Q_Pedido, "SEQUENCIAL_PEDIDO"), (std::vector<std::string>{"1"}));
    EXPECT_FALSE(d.chk_Transbordo->Enabled());
  });
  Nota(12, 1, "I");
  UserClick(f->B_Localiza);
  Abre(f, 11, [&](TF_Romaneio_Detalhe& d) { EXPECT_TRUE(d.chk_Transbordo->Enabled()); });
}

TEST_F(DetalheRomaneioTest, CertificatesAreWrittenAtOnceAndAnEmptyNumberIsDiscarded) {
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET UTILIZA_CONTROLE_CSN = 1");
  Romaneio({.chave = 11, .transportadora = 5});
  Exec("UPDATE ZELTA_VEN.ROMANEIO SET PLACA_VEICULO = 'IAB1C23', UF_PLACA = 'RS'");
  TF_Romaneio* f = AbreLista();
  Abre(f, 11, [&](TF_Romaneio_Detalhe& d) {
    EXPECT_TRUE(d.tsCertificado->TabVisible());
    dialogos.Expect(DialogKind::MessageBox, mrOk, "Não existe nenhum registro para ser excluído!");
    UserClick(d.btn_excluir);
    UserClick(d.btn_Adiciona);
    ASSERT_EQ(d.Q_Certificado->State(), data::dsInsert);
    d.Q_Certificado->FieldByName("CERTIFICADO_SANITARIO_NACIONAL")->SetAsString("CSN-2026-0042");
    d.Q_Certificado->Post();
    EXPECT_EQ(Texto("SELECT CERTIFICADO_SANITARIO_NACIONAL || '|' || SEQUENCIAL_ROMANEIO FROM"
                    " ZELTA_VEN.ROMANEIO_CERTIFICADO"),
              "CSN-2026-0042|11");
    // A second row left empty is not kept by the save.
    UserClick(d.btn_Adiciona);
    UserClick(d.B_Grava);
  });
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_VEN.ROMANEIO_CERTIFICADO"), "1");
  Abre(f, 11, [&](TF_Romaneio_Detalhe& d) {
    UserClick(d.btn_excluir);
    d.MainTable->Cancel();
  });
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM ZELTA_VEN.ROMANEIO_CERTIFICADO"), "0");
}

// ------------------------------------------------------------------ general tab

TEST_F(DetalheRomaneioTest, EachExitCheckRefusesWhatIsInactiveUnknownOrNotThisCarriers) {
  Exec("INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, NOME, ATIVA) VALUES (601, 'Ivo', 0)");
  Exec("INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, NOME, ATIVA) VALUES (602, 'Ana', 1)");
  Exec("INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, NOME, ATIVA) VALUES (603, 'Velha', 0)");
  Exec(
      "INSERT INTO ZELTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, ID_ENTIDADE)"
      " VALUES (61, 'Ivo Sartori', 601)");
  Exec(
      "INSERT INTO ZELTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, ID_ENTIDADE)"
      " VALUES (62, 'Ana Lenz', 602)");
  Exec(
      "INSERT INTO ZELTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, ID_ENTIDADE)"
      " VALUES (6, 'Frete Velho Ltda', 603)");
  Exec(
      "INSERT INTO ZELTA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, DESCRICAO, ATIVO_INATIVO)"
      " VALUES (8, 'CARRETA PARADA', 'I')");
  Exec(
      "INSERT INTO ZELTA_FIS.CTE_PEDIDO (ID_CTE_PEDIDO, ID_ENTIDADE_EMITENTE, SITUACAO, SALDO)"
      " VALUES (40, 777, 'A', 10), (41, 500, 'F', 10), (42, 500, 'C', 10), (43, 500, 'A', 0)");
  Exec(
      "INSERT INTO ZELTA_PEC.PESAGEM (ID_PESAGEM, PLACA, UF_PLACA, CANCELADO) VALUES"
      " (9, 'IZZ9Z99', 'SC', 1)");
  Romaneio({.chave = 11, .transportadora = 5});
  Exec("UPDATE ZELTA_VEN.ROMANEIO SET PLACA_VEICULO = 'IAB1C23', UF_PLACA = 'RS'");
  struct Caso {
    TDBEdit* TF_Romaneio_Detalhe::*edit;
    const char* valor;
    TMsgDlgType tipo;
    const char* mensagem;
  } casos[] = {
      {&TF_Romaneio_Detalhe::DBEdit2, "6", mtError,
       "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de "
       "Entidades! "},
      {&TF_Romaneio_Detalhe::DBEdit5, "61", mtError,
       "Atenção! Esse Motorista encontra-se inativado no Sistema. Verificar o Cadastro de "
       "Entidades! "},
      {&TF_Romaneio_Detalhe::DBEdit6, "61", mtError,
       "Atenção! Esse Entregador encontra-se inativado no Sistema. Verificar o Cadastro de "
       "Entidades! "},
      {&TF_Romaneio_Detalhe::DBE_Entregador2, "61", mtError,
       "Atenção! Esse Entregador encontra-se inativado no Sistema. Verificar o Cadastro de "
       "Entidades! "},
      {&TF_Romaneio_Detalhe::DBEdit4, "99", mtWarning,
       "Atenção! Veículo não localizado. Verifique!"},
      {&TF_Romaneio_Detalhe::DBEdit4, "8", mtWarning,
       "Atenção! Veículo encontra-se Inativo no sistema. Verifique!"},
      {&TF_Romaneio_Detalhe::edtPedidoCTe, "39", mtInformation,
       "Atenção! Pedido CT-e não cadastrado."},
      {&TF_Romaneio_Detalhe::edtPedidoCTe, "40", mtConfirmation,
       "Atenção! O emitente do Pedido CT-e é diferente da transportadora informada."},
      {&TF_Romaneio_Detalhe::edtPedidoCTe, "41", mtConfirmation,
       "Atenção! O Pedido CT-e informado já está Fechado."},
      {&TF_Romaneio_Detalhe::edtPedidoCTe, "42", mtConfirmation,
       "Atenção! O Pedido CT-e informado foi Cancelado."},
      {&TF_Romaneio_Detalhe::edtPedidoCTe, "43", mtInformation,
       "Atenção! O Saldo do Pedido CT-e deve ser maior que zero."},
      {&TF_Romaneio_Detalhe::DBEdit13, "9", mtError,
       "ATENÇÃO! Pesagem Balanção informada foi Cancelada."},
  };
  // This carrier issues freight bills: the CT-e order field is shown.
  Exec(
      "UPDATE ZELTA_VEN.TRANSPORTADORA SET GERAR_CONHECIMENTO_TRANSPORTE = 1"
      " WHERE SEQUENCIAL_TRANSPORTADORA = 5");
  TF_Romaneio* f = AbreLista();
  Abre(f, 11, [&](TF_Romaneio_Detalhe& d) {
    EXPECT_TRUE(d.edtPedidoCTe->Visible());
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.mensagem);
      dialogos.Expect(DialogKind::MessageDlg, mrOk, c.mensagem);
      Digita(d.*(c.edit), c.valor);
      EXPECT_TRUE((d.*(c.edit))->Focused()) << "the refusal keeps the clerk in the field";
      EXPECT_EQ(dialogos.Shown().back().type, c.tipo);
      if (c.edit == &TF_Romaneio_Detalhe::DBEdit13) {
        // The cancelled weighing took weighing, plate and state with it.
        for (const char* campo : {"ID_PESAGEM", "PLACA_VEICULO", "UF_PLACA"})
          EXPECT_TRUE(d.MainTable->FieldByName(campo)->IsNull()) << campo;
      }
      // The clerk gives up the value: the refused field is left with the row as it was.
      d.MainTable->Cancel();
      d.MainTable->Edit();
    }
    // An active employee is named.
    Digita(d.DBEdit5, "62");
    EXPECT_EQ(d.MainTable->FieldByName("MOTORISTA_NOME")->AsString(), "Ana Lenz");
    d.MainTable->Cancel();
  });
}

TEST_F(DetalheRomaneioTest, AVehicleBringsItsPlateItsUsualCrewAndDropsTheWeighing) {
  Exec("INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, NOME, ATIVA) VALUES (602, 'Ana', 1)");
  Exec(
      "INSERT INTO ZELTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, ID_ENTIDADE)"
      " VALUES (62, 'Ana Lenz', 602)");
  Exec("INSERT INTO ZELTA_PEC.PESAGEM (ID_PESAGEM, PLACA, UF_PLACA) VALUES (3, 'IAB1C23', 'RS')");
  Romaneio({.chave = 11, .transportadora = 5});
  Exec("UPDATE ZELTA_VEN.ROMANEIO SET PLACA_VEICULO = 'IAB1C23', UF_PLACA = 'RS', ID_PESAGEM = 3");
  struct Caso {
    const char* parametro;  // the vehicle's usual crew
    const char* motorista;
    const char* entregador;
  } casos[] = {
      {"62, NULL", "62", ""},
      {"62, 62", "62", "62"},
      {nullptr, "", ""},
  };
  TF_Romaneio* f = AbreLista();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.parametro ? c.parametro : "sem parâmetros");
    Exec("DELETE FROM ZELTA_VEN.PARAMETRO_EQUIPAMENTO");
    if (c.parametro)
      Exec(std::string("INSERT INTO ZELTA_VEN.PARAMETRO_EQUIPAMENTO (CODIGO_EQUIPAMENTO,"
                       " CODIGO_MOTORISTA, CODIGO_ENTREGADOR) VALUES (7, ") +
           c.parametro + ")");
    Abre(f, 11, [&](TF_Romaneio_Detalhe& d) {
      EXPECT_FALSE(d.DBEdit3->Enabled());  // the weighing's plate
      Digita(d.DBEdit4, "7");
      auto v = [&](const char* campo) { return d.MainTable->FieldByName(campo)->AsString(); };
      EXPECT_EQ(v("PLACA_VEICULO"), "IXT 4B21");
      EXPECT_EQ(v("UF_PLACA"), "RS");
      EXPECT_TRUE(d.MainTable->FieldByName("ID_PESAGEM")->IsNull());
      EXPECT_EQ(v("CODIGO_MOTORISTA"), c.motorista);
      EXPECT_EQ(v("CODIGO_ENTREGADOR"), c.entregador);
      d.MainTable->Cancel();
    });
  }
}

// Masters of the day: "A" and "P" still have orders to bill and may take others; "F" waits for
// printing and "I" is printed: both are refused.
TEST_F(DetalheRomaneioTest, AMasterManifestMustStillHaveOrdersToBill) {
  Empresa(2, "Frigorífico Serra Azul Ltda");
  struct Caso {
    const char* nome;
    TRomaneio romaneio;
    const char* pedido;  // situation of its one order
    const char* nota;    // situation of the order's invoice, none when null
    const char* placaLacre;
    const char* tipo;
  } casos[] = {
      {"A", {.chave = 20}, "A", nullptr, "IAB1C23|RS|L-1", "A"},
      {"P", {.chave = 21}, "A", nullptr, "IAB1C23|RS|", "P"},
      {"F", {.chave = 22}, "F", "F", "IAB1C23|RS|L-1", "F"},
      {"I", {.chave = 23}, "F", "I", "IAB1C23|RS|L-1", "I"},
      {"outro dia", {.chave = 24, .dia = -1}, "A", nullptr, "IAB1C23|RS|L-1", ""},
      {"cancelado", {.chave = 25, .situacao = "C"}, "A", nullptr, "IAB1C23|RS|L-1", ""},
      {"transbordo", {.chave = 26, .transbordo = 1}, "A", nullptr, "IAB1C23|RS|L-1", ""},
      {"outra empresa", {.chave = 27, .empresa = 2}, "A", nullptr, "IAB1C23|RS|L-1", ""},
  };
  int pedido = 0;
  for (const Caso& c : casos) {
    Romaneio(c.romaneio);
    std::string pl = c.placaLacre;
    auto parte = [&](int i) {
      size_t a = 0;
      for (int k = 0; k < i; ++k) a = pl.find('|', a) + 1;
      std::string x = pl.substr(a, pl.find('|', a) - a);
      return x.empty() ? rtl::Variant() : rtl::Variant(x);
    };
    Exec(
        "UPDATE ZELTA_VEN.ROMANEIO SET PLACA_VEICULO = :P, UF_PLACA = :U, NUMERO_LACRE = :L"
        " WHERE SEQUENCIAL_ROMANEIO = :R",
        {{"P", parte(0)}, {"U", parte(1)}, {"L", parte(2)}, {"R", c.romaneio.chave}});
    Item(
        Pedido(
            {.chave = ++pedido, .cliente = 10, .romaneio = c.romaneio.chave, .situacao = c.pedido}),
        {.quantidade = 5});
    if (c.nota) Nota(c.romaneio.chave, pedido, c.nota);
  }
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(TipoRomaneioMestre(c.romaneio.chave, 1, kHoje), c.tipo);
  }
  // A manifest that only prints documents without fiscal value counts them as printed.
  Exec("UPDATE ZELTA_MAT.NOTA_SAIDA SET SITUACAO = 'G' WHERE SEQUENCIAL_ROMANEIO = 22");
  EXPECT_EQ(TipoRomaneioMestre(22, 1, kHoje), "F");
  Exec("UPDATE ZELTA_VEN.CATEGORIA_PEDIDO SET GERA_DOC_SEM_VALIDADE_FISCAL = 1");
  EXPECT_EQ(TipoRomaneioMestre(22, 1, kHoje), "I");
  EXPECT_FALSE(RomaneioMestreElegivel(20, 20, 1, kHoje));  // never its own master

  // In the window: an eligible master is described, another refused and cleared.
  Exec("INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, NOME, ATIVA) VALUES (602, 'Ana', 1)");
  Exec(
      "INSERT INTO ZELTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, ID_ENTIDADE)"
      " VALUES (62, 'Ana Lenz', 602)");
  Exec("UPDATE ZELTA_VEN.ROMANEIO SET CODIGO_MOTORISTA = 62 WHERE SEQUENCIAL_ROMANEIO = 21");
  Romaneio({.chave = 11, .transportadora = 5});
  Exec(
      "UPDATE ZELTA_VEN.ROMANEIO SET PLACA_VEICULO = 'IAB1C23', UF_PLACA = 'RS'"
      " WHERE SEQUENCIAL_ROMANEIO = 11");
  TF_Romaneio* f = AbreLista();
  Abre(f, 11, [&](TF_Romaneio_Detalhe& d) {
    Digita(d.DBEdit8, "21");
    EXPECT_EQ(d.MainTable->FieldByName("DESCRICAO_ROMANEIO_MESTRE")->AsString(),
              "IAB1C23 - Ana Lenz");
    dialogos.Expect(DialogKind::MessageDlg, mrOk, "Atenção! Romaneio mestre incompatível.");
    Digita(d.DBEdit8, "23");
    EXPECT_TRUE(d.DBEdit8->Focused()) << "the refusal keeps the clerk in the field";
    EXPECT_TRUE(d.MainTable->FieldByName("SEQUENCIAL_ROMANEIO_MESTRE")->IsNull());

    // The search (F3 too) lists what the exit check accepts, newest first, searching by plate;
    // a pick is written and described at once, a cancelled search changes nothing.
    EXPECT_TRUE(d.B_RomaneioMestre->Enabled());
    std::vector<std::string> oferecidos, placas, motoristas, titulos;
    dialogos.Modal("F_PesquisaGlobal5", [&](TForm& j) {
      TF_PesquisaGlobal5* p = F_PesquisaGlobal5;
      oferecidos = Coluna(*p->Query, "Romaneio");
      placas = Coluna(*p->Query, "Placa Veículo");
      motoristas = Coluna(*p->Query, "Motorista");
      for (data::TField* c : p->Query->Fields()) titulos.push_back(c->FieldName());
      EXPECT_EQ(p->L_Campo->Caption().empty(), false);
      testsupport::Screenshot(j, "F_Romaneio_Detalhe_pesquisa_mestre");
      ASSERT_TRUE(p->Query->Locate("Romaneio", 21));
      UserClick(p->B_OK);
    });
    UserKey(d.DBEdit8, VK_F3);
    EXPECT_EQ(oferecidos, (std::vector<std::string>{"21", "20"}));
    EXPECT_EQ(placas, (std::vector<std::string>{"IAB1C23", "IAB1C23"}));
    EXPECT_EQ(motoristas, (std::vector<std::string>{"Ana Lenz", ""}));
    ASSERT_EQ(titulos.size(), 3u);
    EXPECT_TRUE(SameText(titulos[1], "Placa Veículo")) << titulos[1];
    EXPECT_EQ(d.MainTable->FieldByName("SEQUENCIAL_ROMANEIO_MESTRE")->AsString(), "21");
    EXPECT_EQ(d.MainTable->FieldByName("DESCRICAO_ROMANEIO_MESTRE")->AsString(),
              "IAB1C23 - Ana Lenz");
    dialogos.Modal("F_PesquisaGlobal5", [](TForm& p) { p.SetModalResult(mrCancel); });
    UserClick(d.B_RomaneioMestre);
    EXPECT_EQ(d.MainTable->FieldByName("SEQUENCIAL_ROMANEIO_MESTRE")->AsString(), "21");
    // A manifest with transshipments has no master: edit and search off.
    UserClick(d.chk_Transbordo);
    EXPECT_FALSE(d.DBEdit8->Enabled());
    EXPECT_FALSE(d.B_RomaneioMestre->Enabled());
    d.MainTable->Cancel();
  });
  // Another day's manifests have their own masters.
  Exec("UPDATE ZELTA_VEN.ROMANEIO SET DATA = DATA - 1 WHERE SEQUENCIAL_ROMANEIO = 11");
  UserClick(f->B_Localiza);
  vcl::UserTypeDate(f->AdrockDateTimeEdit1, kHoje - 1);
  UserClick(f->B_Localiza);
  Abre(f, 11, [&](TF_Romaneio_Detalhe& d) {
    std::vector<std::string> oferecidos;
    dialogos.Modal("F_PesquisaGlobal5", [&](TForm& p) {
      oferecidos = Coluna(*F_PesquisaGlobal5->Query, "Romaneio");
      p.SetModalResult(mrCancel);
    });
    UserClick(d.B_RomaneioMestre);
    EXPECT_EQ(oferecidos, (std::vector<std::string>{"24"}));
    d.MainTable->Cancel();
  });
}

TEST_F(DetalheRomaneioTest, SearchesWriteThePickedCodeAndRunItsExitCheck) {
  Exec("INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, NOME, ATIVA) VALUES (602, 'Ana', 1)");
  Exec(
      "INSERT INTO ZELTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, ID_ENTIDADE)"
      " VALUES (62, 'Ana Lenz', 602)");
  Exec("UPDATE ZELTA_VEN.TRANSPORTADORA SET GERAR_CONHECIMENTO_TRANSPORTE = 1");
  Romaneio({.chave = 11});
  Exec("UPDATE ZELTA_VEN.ROMANEIO SET PLACA_VEICULO = 'IAB1C23', UF_PLACA = 'RS'");
  TF_Romaneio* f = AbreLista();
  Abre(f, 11, [&](TF_Romaneio_Detalhe& d) {
    // Classic search: the carrier by its trade name.
    dialogos.Modal("F_PesquisaGlobal", [](TForm& p) {
      auto& pg = dynamic_cast<TF_PesquisaGlobal&>(p);
      UserTypeChars(pg.Word_Search, "serra");
      UserKey(pg.Word_Search, VK_RETURN);
      ASSERT_EQ(pg.Query->RecordCount(), 1);
      UserClick(pg.B_OK);
    });
    UserClick(d.B_Transportadora);
    EXPECT_EQ(d.MainTable->FieldByName("SEQUENCIAL_TRANSPORTADORA")->AsString(), "5");
    EXPECT_EQ(d.MainTable->FieldByName("RAZAO_SOCIAL_TRANSPORTADORA")->AsString(),
              "Transportes Serra Ltda");
    EXPECT_TRUE(d.edtPedidoCTe->Visible());
    // F3 in the driver's edit opens the employees.
    dialogos.Modal("F_PesquisaGlobal", [](TForm& p) {
      auto& pg = dynamic_cast<TF_PesquisaGlobal&>(p);
      UserTypeChars(pg.Word_Search, "ana");
      UserKey(pg.Word_Search, VK_RETURN);
      UserClick(pg.B_OK);
    });
    UserKey(d.DBEdit5, VK_F3);
    EXPECT_EQ(d.MainTable->FieldByName("MOTORISTA_NOME")->AsString(), "Ana Lenz");
    // The newer dialog: the vehicle, which brings its plate.
    dialogos.Modal("F_PesquisaGlobal5",
                   [](TForm& p) { UserClick(dynamic_cast<TF_PesquisaGlobal5&>(p).B_OK); });
    UserClick(d.B_Veiculo);
    EXPECT_EQ(d.MainTable->FieldByName("CODIGO_VEICULO")->AsString(), "7");
    EXPECT_EQ(d.MainTable->FieldByName("PLACA_VEICULO")->AsString(), "IXT 4B21");
    // A cancelled CT-e order search leaves no CT-e order.
    d.MainTable->FieldByName("ID_CTE_PEDIDO")->SetAsInteger(40);
    dialogos.Modal("F_PesquisaGlobal5", [](TForm& p) {
      UserKey(dynamic_cast<TF_PesquisaGlobal5&>(p).DBGrid1, VK_ESCAPE);
    });
    UserClick(d.B_PedidoCTe);
    EXPECT_TRUE(d.MainTable->FieldByName("ID_CTE_PEDIDO")->IsNull());
    d.MainTable->Cancel();
  });
}

TEST_F(DetalheRomaneioTest, HeaderAndLoadEditsAsTheClerkMakesThem) {
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET HORA_SAIDA_FATURAMENTO = 1, VERSAO_XML_NFE = '4.00'");
  for (auto [c, d] :
       {std::pair{3, "Próprio por conta do remetente"}, {4, "Próprio por conta do destinatário"}})
    Exec(
        "INSERT INTO ZELTA_FIS.MODALIDADE_FRETE_NFE (CODIGO_MODALIDADE_FRETE, DESCRICAO)"
        " VALUES (:C, :D)",
        {{"C", c}, {"D", d}});
  Romaneio({.chave = 11, .transportadora = 5});
  Exec(
      "UPDATE ZELTA_VEN.ROMANEIO SET PLACA_VEICULO = 'IAB1C23', UF_PLACA = 'RS',"
      " LOCAL_EXPEDICAO = 'M', ID_ARMAZEM_EXPORTACAO = NULL, HORARIO_SAIDA = :H",
      {{"H", kHoje + 0.25}});
  for (int p : {1, 2}) Pedido({.chave = p, .cliente = 10, .romaneio = 11, .ordem = p});
  SetRelogioLocal([] { return kHoje + 14.25 / 24; });
  TF_Romaneio* f = AbreLista();
  Abre(f, 11, [&](TF_Romaneio_Detalhe& d) {
    // Versions above 3 list every modality.
    EXPECT_EQ(d.DBLK_ModalidadeFrete->ItemCount(), 6);
    // A typed day is the day typed.
    vcl::UserTypeDate(d.DBDateEdit1, kHoje + 3);
    EXPECT_EQ(rtl::DateOf(d.MainTable->FieldByName("DATA")->AsDateTime()), kHoje + 3);
    // A day picked from the calendar keeps the time of the pick: the day before the one shown,
    // taken with Enter.
    UserKey(d.DBDateEdit1, VK_DOWN, ssAlt);
    UserKey(d.DBDateEdit1, VK_LEFT);
    UserKey(d.DBDateEdit1, VK_RETURN);
    UserKey(d.DBDateEdit1, VK_TAB);
    EXPECT_EQ(d.MainTable->FieldByName("DATA")->AsDateTime(), kHoje + 2 + 14.25 / 24);
    // "00:00" leaves the exit time empty.
    EXPECT_TRUE(d.Edt_HoraSaida->Visible());
    EXPECT_FALSE(d.MainTable->FieldByName("HORARIO_SAIDA")->IsNull());
    // "14:30" is the time typed, on the day the column held.
    UserTypeChars(d.Edt_HoraSaida, "1430");
    UserKey(d.Edt_HoraSaida, VK_TAB);
    EXPECT_EQ(d.MainTable->FieldByName("HORARIO_SAIDA")->AsDateTime(), kHoje + 14.5 / 24);
    UserTypeChars(d.Edt_HoraSaida, "00:00");
    UserKey(d.Edt_HoraSaida, VK_TAB);
    EXPECT_TRUE(d.MainTable->FieldByName("HORARIO_SAIDA")->IsNull());
    // Both places: each order says where it is expedited from, written at once.
    EXPECT_TRUE(d.grdCargaDBTableViewLocalExpedicao->Visible());
    ASSERT_TRUE(d.Q_Pedido->Locate("SEQUENCIAL_PEDIDO", 2));
    d.Q_Pedido->Edit();
    d.Q_Pedido->FieldByName("LOCAL_EXPEDICAO")->SetAsString("A");
    d.Q_Pedido->Post();
    EXPECT_EQ(Texto("SELECT LOCAL_EXPEDICAO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 2"),
              "A");
    // Marks: all, none, inverted; the current row stays.
    UserClick(d.b_SelecionarTodos);
    EXPECT_EQ(Coluna(*d.Q_Pedido, "MARCAR"), (std::vector<std::string>{"1", "1"}));
    UserClick(d.b_DesmarcarTodos);
    EXPECT_EQ(Coluna(*d.Q_Pedido, "MARCAR"), (std::vector<std::string>{"0", "0"}));
    d.grdCargaDBTableView1->UserToggleCheck(0, 0);
    UserClick(d.b_InverterSelecao);
    EXPECT_EQ(Coluna(*d.Q_Pedido, "MARCAR"), (std::vector<std::string>{"0", "1"}));
    EXPECT_EQ(d.Q_Pedido->FieldByName("SEQUENCIAL_PEDIDO")->AsString(), "1");
    // Local place: the warehouse and its buttons are off.
    d.cxDBRGLocalExpedicao->UserSelect(0);
    EXPECT_EQ(d.MainTable->FieldByName("LOCAL_EXPEDICAO")->AsString(), "L");
    EXPECT_FALSE(d.DBELocalExpedicao->Enabled());
    EXPECT_FALSE(d.B_Armazem->Enabled());
    EXPECT_FALSE(d.B_SalvarArquivo->Enabled());
    EXPECT_FALSE(d.grdCargaDBTableViewLocalExpedicao->Visible());
    d.MainTable->Cancel();
  });
  SetRelogioLocal(nullptr);
}

// Ticking the release box of a manifest without orders consults nothing and releases it;
// closing with changes asks, and "Não" keeps the database as it was.
TEST_F(DetalheRomaneioTest, AnEmptyManifestIsReleasedAndClosingAsksAboutChanges) {
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET UTILIZA_LIBERACAO_ROMANEIO = 1");
  Exec("UPDATE ZELTA_FIS.EMPRESA SET RAMO_ATIVIDADE = 'AGRI'");
  Romaneio({.chave = 11, .transportadora = 5});
  Exec("UPDATE ZELTA_VEN.ROMANEIO SET PLACA_VEICULO = 'IAB1C23', UF_PLACA = 'RS'");
  TF_Romaneio* f = AbreLista();
  Abre(f, 11, [&](TF_Romaneio_Detalhe& d) {
    EXPECT_EQ(f->LiberadoOld, 0);
    UserClick(d.DBCheckBox2);
    EXPECT_EQ(f->LiberadoNew, 1);
    UserReplaceText(d.DBMemo1, "Sai às 5h");
    dialogos.Expect(DialogKind::MessageDlg, mrNo, "Dados alterados. Deseja gravar o registro?");
    UserCloseWindow(&d);
  });
  EXPECT_EQ(Linha(11, "LIBERADO || '|' || NVL(OBSERVACOES, '-')"), "0|-");
  Abre(f, 11, [&](TF_Romaneio_Detalhe& d) {
    UserClick(d.DBCheckBox2);
    UserClick(d.B_Grava);
  });
  EXPECT_EQ(Linha(11, "LIBERADO"), "1");
  // Released: the next show starts from a ticked box.
  Abre(f, 11, [&](TF_Romaneio_Detalhe& d) {
    EXPECT_TRUE(d.DBCheckBox2->Checked());
    EXPECT_EQ(f->LiberadoOld, 1);
  });
}

// Enter moves on, also out of the observation memos; in the certificate grid it adds a row.
TEST_F(DetalheRomaneioTest, EnterMovesOnAndAddsACertificateInItsGrid) {
  Exec("UPDATE ZELTA_VEN.PARAMETROS SET UTILIZA_CONTROLE_CSN = 1");
  Romaneio({.chave = 11, .transportadora = 5});
  Exec("UPDATE ZELTA_VEN.ROMANEIO SET PLACA_VEICULO = 'IAB1C23', UF_PLACA = 'RS'");
  TF_Romaneio* f = AbreLista();
  Abre(f, 11, [&](TF_Romaneio_Detalhe& d) {
    UserKey(d.DBMemo1, VK_RETURN);
    EXPECT_NE(d.ActiveControl(), d.DBMemo1);
    EXPECT_EQ(d.MainTable->FieldByName("OBSERVACOES")->AsString(), "");
    d.PageControl1->UserSelectTab(d.tsCertificado);
    UserKey(d.DBGrid2, VK_RETURN);
    EXPECT_EQ(d.Q_Certificado->State(), data::dsInsert);
    d.Q_Certificado->Cancel();
    // A letter typed while browsing starts a certificate; F3 keeps a typed one and starts the next.
    UserKey(d.DBGrid2, 'A');
    ASSERT_EQ(d.Q_Certificado->State(), data::dsInsert);
    d.Q_Certificado->FieldByName("CERTIFICADO_SANITARIO_NACIONAL")->SetAsString("CSN-7");
    UserKey(d.DBGrid2, VK_F3);
    EXPECT_EQ(d.Q_Certificado->State(), data::dsInsert);
    EXPECT_EQ(Texto("SELECT CERTIFICADO_SANITARIO_NACIONAL FROM ZELTA_VEN.ROMANEIO_CERTIFICADO"),
              "CSN-7");
    d.Q_Certificado->Cancel();
    d.MainTable->Cancel();
  });
}

// The demo database as a person runs it: every manifest of the day opens and closes.
class DemoDetalheTest : public testsupport::DemoDatabaseTest {
 protected:
  static void Fotografa(TForm& f, int i) {
    if (i == 0) testsupport::Screenshot(f, "F_Romaneio_Detalhe_Demo");
  }
  DemoDetalheTest() {
    IniciaModulo();
    SincronizaModulo(db().Handle());
    Application->OnException = [this](TObject*, const std::exception& e) {
      erros.push_back(e.what());
    };
  }
  ~DemoDetalheTest() override {
    Application->OnException = nullptr;
    FinalizaModulo();
  }
  testsupport::ScriptedDialogs dialogos;
  std::vector<std::string> erros;
};

TEST_F(DemoDetalheTest, EveryDemoManifestOpensInTheDetail) {
  auto* f = Create<TF_Romaneio>(Application);
  f->Show();
  const int linhas = f->Q_Romaneio->RecordCount();
  ASSERT_GT(linhas, 0);
  for (int i = 0; i < linhas; ++i) {
    f->Q_Romaneio->First();
    f->Q_Romaneio->MoveBy(i);
    const std::string numero = f->Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->AsString();
    SCOPED_TRACE(numero);
    dialogos.Modal("F_Romaneio_Detalhe", [&](TForm& d) {
      auto& r = dynamic_cast<TF_Romaneio_Detalhe&>(d);
      EXPECT_EQ(r.DBText1->Caption(), numero);
      EXPECT_EQ(r.B_Armazem->Enabled(), r.DBELocalExpedicao->Enabled())
          << r.MainTable->FieldByName("LOCAL_EXPEDICAO")->AsString();
      if (numero == std::to_string(f->Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->AsInteger()))
        Fotografa(r, i);
      r.MainTable->Cancel();
      d.SetModalResult(mrCancel);
    });
    UserClick(f->B_Altera);
  }
  EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros.front());
  f->Free();
}

// The manifests' list on the demo as the host program makes it (the returns' and printouts'
// companies besides) opens on the session's company and lists its manifests.
TEST_F(DemoDetalheTest, TheListOpensOnTheSessionsCompanyOfTheHostsDemo) {
  // The fixture's demo is the host's, returns and stand-alone invoices included.
  auto* f = Create<TF_Romaneio>(Application);
  f->Show();
  const rtl::Variant empresa = f->EmpresaEscolhida();
  ASSERT_FALSE(empresa.IsNull());
  EXPECT_EQ(empresa.AsInteger(), 1);
  EXPECT_FALSE(f->combo_empresas->Text().empty());
  EXPECT_GT(f->Q_Romaneio->RecordCount(), 0);
  testsupport::Screenshot(*f, "F_Romaneio_DemoDoHost");
  EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros.front());
  f->Free();
}

// "Detalhes do Pedido" on a demo manifest: the order is consulted whatever the time of day it
// was issued at, with its agent, client and number in view, and nothing asked of a clerk who
// cannot change it, however often the window becomes active again.
TEST_F(DemoDetalheTest, AnOrderOfTheLoadIsConsultedWithItsNumberAgentAndClient) {
  auto* f = Create<TF_Romaneio>(Application);
  f->Show();
  ASSERT_TRUE(f->Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", rtl::Variant(std::int64_t{21})));
  const rtl::Variant pedido = hostdb::Scalar(
      db(), "SELECT MIN(SEQUENCIAL_PEDIDO) FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = 21");
  ASSERT_FALSE(pedido.IsNull());
  // Issued at twenty to ten, as orders typed during the day are; and of a species its
  // representative does not take, so that the check on activation would refuse it.
  hostdb::Exec(db(),
               "UPDATE ZELTA_VEN.PEDIDO SET DATA_EMISSAO = TRUNC(DATA_EMISSAO) + 0.4,"
               " ID_ESPECIE_COBRANCA = 65000000 WHERE SEQUENCIAL_PEDIDO = :P",
               {{"P", pedido}});
  data::TQuery esperado(&db());
  esperado.SetSQLText(
      "SELECT P.NUMERO_PEDIDO, E.CODIGO_ENTIDADE CLIENTE, ER.CODIGO_ENTIDADE REPRESENTANTE"
      "  FROM ZELTA_VEN.PEDIDO P JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE"
      "  LEFT JOIN ZELTA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE"
      "  JOIN ZELTA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE"
      "  LEFT JOIN ZELTA_VEN.ENTIDADE ER ON ER.ID_ENTIDADE = R.ID_ENTIDADE"
      " WHERE P.SEQUENCIAL_PEDIDO = :P");
  esperado.ParamByName("P")->SetValue(pedido);
  esperado.Open();
  ASSERT_FALSE(esperado.IsEmpty());
  // The demo's agent and client are entities, with the codes the boxes show.
  ASSERT_FALSE(esperado.FieldByName("REPRESENTANTE")->IsNull());
  ASSERT_FALSE(esperado.FieldByName("CLIENTE")->IsNull());
  bool consultado = false;
  dialogos.Modal("F_Romaneio_Detalhe", [&](TForm& d) {
    auto& r = dynamic_cast<TF_Romaneio_Detalhe&>(d);
    r.PageControl1->UserSelectTab(r.tsCarga);
    ASSERT_TRUE(r.Q_Pedido->Locate("SEQUENCIAL_PEDIDO", pedido));
    dialogos.Modal("F_DigitacaoPedidoDetalhe", [&](TForm& form) {
      auto& p = dynamic_cast<TF_DigitacaoPedidoDetalhe&>(form);
      consultado = true;
      EXPECT_EQ(p.DBEdit1->Text(), esperado.FieldByName("REPRESENTANTE")->AsString());
      EXPECT_EQ(p.DBEdit4->Text(), esperado.FieldByName("CLIENTE")->AsString());
      EXPECT_EQ(p.lblNumeroPedido->Caption(),
                "Pedido " + esperado.FieldByName("NUMERO_PEDIDO")->AsString());
      EXPECT_EQ(p.Caption(),
                "Detalhe Pedido - " + esperado.FieldByName("NUMERO_PEDIDO")->AsString());
      p.WindowActivated(false);
      p.WindowActivated(true);
      Application->ProcessMessages();
      testsupport::Screenshot(p, "F_DigitacaoPedidoDetalhe_Consulta");
      UserClick(p.B_Sair);
    });
    UserClick(r.B_DetalhesCarga);
    r.MainTable->Cancel();
    d.SetModalResult(mrCancel);
  });
  UserClick(f->B_Altera);
  EXPECT_TRUE(consultado);
  EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros.front());
  f->Free();
}

}  // namespace

namespace {

// The release of a manifest with orders checks their clients at the taxpayer registry: a
// blocked client keeps it from being released, one not consulted is released by an authorised
// user.
TEST_F(DetalheRomaneioTest, TheReleaseChecksTheClientsAtTheRegistry) {
  RegistraConsultaSefazRomaneio();
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET UTILIZA_LIBERACAO_ROMANEIO = 1");
  Exec("UPDATE ZELTA_FIS.EMPRESA SET RAMO_ATIVIDADE = 'AGRI'");
  Romaneio({.chave = 11, .transportadora = 5});
  Exec("UPDATE ZELTA_VEN.ROMANEIO SET PLACA_VEICULO = 'IAB1C23', UF_PLACA = 'RS',"
       " LOCAL_EXPEDICAO = 'L'");
  Pedido({.chave = 1, .cliente = 10, .romaneio = 11});
  Exec("UPDATE ZELTA_FIN.CLIENTE SET TIPO_PESSOA = 'J', CGC = '11111111000191', UF = 'RS'"
       " WHERE CODIGO_CLIENTE = 10");
  Exec("INSERT INTO ZELTA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, CODIGO_CLIENTE,"
       " DATA, TIPO) VALUES (990001, 10, SYSDATE, 'B')");
  auto fechaConsulta = [this] {
    dialogos.Modal("F_ExpedicaoNovoConsultaClienteSefaz", [](TForm& f) {
      UserClick(static_cast<TF_Single_Form5&>(f).B_Sair);
    });
  };
  TF_Romaneio* f = AbreLista();
  Abre(f, 11, [&](TF_Romaneio_Detalhe& d) {
    UserClick(d.DBCheckBox2);
    fechaConsulta();
    dialogos.Expect(DialogKind::MessageDlg, mrOk,
                    "OPERAÇÃO NÃO PERMITIDA! Não é possível Liberar para o Faturamento. O Romaneio "
                    "possui Cliente(s) Bloqueado(s). \r10");
    UserClick(d.B_Grava);
    d.MainTable->Cancel();
  });
  EXPECT_EQ(Linha(11, "LIBERADO"), "0");

  // Not consulted (no e-document parameters): the clerk does not release it.
  Exec("UPDATE ZELTA_FIN.HISTORICO_BLOQUEIO_CLIENTE SET TIPO = 'L'");
  Exec("DELETE FROM ZELTA_NFE.PARAMETROS");
  Abre(f, 11, [&](TF_Romaneio_Detalhe& d) {
    UserClick(d.DBCheckBox2);
    fechaConsulta();
    dialogos.Expect(DialogKind::MessageDlg, mrNo,
                    "Existem pedidos que não puderam ser consultados na Sefaz. Deseja Liberar o "
                    "Romaneio para Expedição?");
    UserClick(d.B_Grava);
    d.MainTable->Cancel();
  });
  EXPECT_EQ(Linha(11, "LIBERADO"), "0");
  SetExigeConsultaSefazExpedicao(nullptr);
  f->Free();
  janela_ = nullptr;
}

}  // namespace
