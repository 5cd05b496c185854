#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"

#include <algorithm>
#include <map>

#include "finance/receivables/AbaInstrucoesTituloReceber.h"
#include "finance/receivables/AbaBoletoTituloReceber.h"
#include "finance/receivables/AbasHistoricoTituloReceber.h"
#include "finance/receivables/DetalheTituloReceberConsultas.h"
#include "finance/receivables/U_GerarParcelasContasReceber.h"
#include "finance/receivables/JanelasFaturamento.h"
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "platform/rtl/Exceptions.h"

using namespace vcl;
using namespace detalhetitulo;

namespace {

std::map<std::string, TCriaExtensaoDetalhe>& Extensoes() {
  static std::map<std::string, TCriaExtensaoDetalhe> e;
  return e;
}

TGeraParcelasTituloReceber& GeraParcelas() {
  static TGeraParcelasTituloReceber g;
  return g;
}

constexpr const char* kSemParcelas = "A geração de parcelas ainda não está disponível";

// Runs a field check of the show: its message was shown, the show goes on.
template <class F>
void SemInterromper(F f) {
  try {
    f();
  } catch (const rtl::EAbort&) {
  }
}

// The "Instruções" tab and the approval of manual titles, on the window's own refresh, save
// and header lock.
class TExtensaoInstrucoes : public TExtensaoDetalheTituloReceber {
 public:
  explicit TExtensaoInstrucoes(TF_Titulo_Receber_Novo_Detalhe& j) {
    auto* folha = new TTabSheet(&j);
    folha->SetName("TabSheet5");
    folha->SetPageControl(j.PageControl1);
    folha->SetCaption("Instruções");
    j.TabSheet5 = folha;
    THospedeiroInstrucoes h;
    h.Titulo = &j.Titulo();
    // Asked during the show too, before the window counts as shown.
    h.Exibindo = [&j] { return j.Visible(); };
    h.Consulta = [&j] { return j.Lista().consulta; };
    h.DentroDevolucao = [&j] { return j.titulo_devolucao; };
    h.Grava = [&j] { j.Grava(); };
    h.AtualizaTitulo = [&j] { j.AtualizaTituloReceber(); };
    h.ReavaliaTiposInstrucao = [&j] { j.AtualizaTiposInstrucao(); };
    h.MostraCifras = [&j] { j.MostraCifra(); };
    h.GerouAbatimentoIntegral = [&j] { j.gerou_abatimento_integral = 1; };
    h.TravaCabecalho = [&j](bool trava) { j.BloqueiaCabecalho(trava); };
    h.GeraRelatorio = [&j](rtl::TDateTime data, double chave) {
      j.Lista().GeraRelatorio(true, data, chave);
    };
    h.IndiceOrigem = [&j] { return j.AdrockDBRadioGroup1->ItemIndex(); };
    aba_ = std::make_unique<TAbaInstrucoesTituloReceber>(&j, folha, j.ToolBar1, &j, std::move(h));
    aba_->pnlSituacaoAprovacao->SetBounds(616, 626, 280, 44);
    j.pnlSituacaoAprovacao = aba_->pnlSituacaoAprovacao;
    j.Instrucoes = aba_.get();
  }
  void Exibe() override { aba_->AbreInstrucoes(); }
  void AtualizaAprovacao() override { aba_->AtualizaAprovacao(); }

 private:
  std::unique_ptr<TAbaInstrucoesTituloReceber> aba_;
};

// The history tabs after "Boleto"; the window owns them.
class TExtensaoHistorico : public TExtensaoDetalheTituloReceber {
 public:
  explicit TExtensaoHistorico(TF_Titulo_Receber_Novo_Detalhe& j)
      : j_(j), abas_(new TAbasHistoricoTituloReceber(&j, j.PageControl1, j.DS_Titulo_Receber)) {
    abas_->DentroDevolucao = [&j] { return j.titulo_devolucao; };
    abas_->GravaTituloNovo = [&j] {
      j.Grava();
      if (j.Titulo().Active() && !j.Titulo().Editing()) j.Titulo().Edit();
    };
    j.TemHistoricoRecebimento = [a = abas_] { return a->TemHistoricoRecebimento(); };
    j.TabSheet4 = abas_->TabSheet4;
    j.TabSheet2 = abas_->TabSheet2;
    j.TabConversao = abas_->TabConversao;
    j.TabSerasa = abas_->TabSerasa;
    j.TabSheet7 = abas_->TabSheet7;
    j.TabSheet3 = abas_->TabSheet3;
    j.TabSheet6 = abas_->TabSheet6;
    j.TabSheet8 = abas_->TabSheet8;
    j.TabSheet9 = abas_->TabSheet9;
    j.Historico = abas_;
  }
  void Exibe() override { abas_->Exibe(); }
  void MudaAba() override { abas_->MudaAba(); }
  // The observation cache is committed right before the title's own save.
  void AntesGravar() override {
    abas_->AntesGravar();
    if (!j_.titulo_devolucao) abas_->DepoisGravar();
  }
  void Fecha() override { abas_->Fecha(); }
  void AbreConsultasTitulo() override { abas_->AbreConsultasTitulo(); }

 private:
  TF_Titulo_Receber_Novo_Detalhe& j_;
  TAbasHistoricoTituloReceber* abas_;
};

// "G&erar Parcelas": the generator, owned by the window, on the title as the window shows it.
double GeraParcelasNoTitulo(TF_Titulo_Receber_Novo_Detalhe& j) {
  if (!F_GerarParcelasContasReceber || F_GerarParcelasContasReceber->Owner() != &j)
    vcl::Create<TF_GerarParcelasContasReceber>(&j);
  data::TQuery& t = j.Titulo();
  return GerarParcelasTituloReceber(
      *F_GerarParcelasContasReceber, j.Lista(),
      t.FieldByName("DATA_VENCIMENTO_ORIGINAL")->AsDateTime(), t.FieldByName("VALOR")->AsFloat(),
      [&j] {
        j.Grava();
        if (j.Titulo().Active() && !j.Titulo().Editing()) j.Titulo().Edit();
      });
}

}  // namespace

void RegistraExtensaoDetalheTituloReceber(const std::string& nome, TCriaExtensaoDetalhe cria) {
  if (cria)
    Extensoes()[nome] = std::move(cria);
  else
    Extensoes().erase(nome);
}

void DefineGeraParcelasTituloReceber(TGeraParcelasTituloReceber gera) {
  GeraParcelas() = std::move(gera);
}

bool GeraParcelasTituloReceberDisponivel() {
  return static_cast<bool>(GeraParcelas());
}

void RegistraTituloReceberNovoDetalhe() {
  RegistraExtensaoDetalheTituloReceber("instrucoes", [](TF_Titulo_Receber_Novo_Detalhe& j) {
    return std::make_unique<TExtensaoInstrucoes>(j);
  });
  RegistraExtensaoDetalheTituloReceber("historico", [](TF_Titulo_Receber_Novo_Detalhe& j) {
    return std::make_unique<TExtensaoHistorico>(j);
  });
  RegistraExtensaoDetalheTituloReceber("boletos", [](TF_Titulo_Receber_Novo_Detalhe& j) {
    return std::make_unique<TAbaBoletoTituloReceber>(j);
  });
  DefineGeraParcelasTituloReceber(GeraParcelasNoTitulo);
  DefineCriaDetalheTituloReceber([](TF_Titulo_Receber_Novo& lista) -> TDetalheTituloReceber* {
    auto* d = new TF_Titulo_Receber_Novo_Detalhe(&lista, lista);
    d->FormCreate(d);
    return d;
  });
}

TF_Titulo_Receber_Novo_Detalhe* DetalheTituloReceberAtual() {
  return dynamic_cast<TF_Titulo_Receber_Novo_Detalhe*>(F_Titulo_Receber_Novo_Detalhe);
}

// ------------------------------------------------------------------------------ layout

TF_Titulo_Receber_Novo_Detalhe::TF_Titulo_Receber_Novo_Detalhe(TComponent* AOwner,
                                                               TF_Titulo_Receber_Novo& lista)
    : TF_DetailGrid2(AOwner), lista_(lista) {
  SetName("F_Titulo_Receber_Novo_Detalhe");
  SetCaption("Detalhes do Título a Receber");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetClientWidth(904);
  SetClientHeight(676);
  DS_Titulo_Receber = lista.DS_Titulo_Receber;

  auto consulta = [this](const char* nome, const std::string& sql) {
    auto* q = Own<data::TQuery>(this, nome, "TQuery", &Database1());
    q->SetSQLText(sql);
    return q;
  };
  Q_Documento = consulta("Q_Documento",
                         "SELECT NUMERO_DOCUMENTO FROM ZELTA_FIN.V_RELACIONAMENTO_TITULO_RECEB"
                         " WHERE SEQUENCIAL_TITULO_RECEBER = :CHAVE");
  DS_Documento = Own<data::TDataSource>(this, "DS_Documento", "TDataSource");
  DS_Documento->SetDataSet(Q_Documento);
  Q_Parametros = consulta("Q_Parametros",
                          "SELECT CODIGO_ESPECIE_COBRANCA, JUROS_MORA, OBRIG_APROV_RECEBER_MANUAIS"
                          " FROM ZELTA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA");
  Q_ParametroConsulta = consulta(
      "Q_Parametro", "SELECT * FROM ZELTA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :codigo_empresa");
  Q_ContaContabilConsulta = consulta(
      "Q_ContaContabil",
      "SELECT CC.CODIGO_CONTA_CONTABIL codigo_conta_contabil,"
      " CC.POSSUI_CENTRO_CUSTO possui_centro_custo,\n"
      "       (SELECT COUNT(*) FROM ZELTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO\n"
      "         WHERE CO.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) possui_objeto_custo,\n"
      "       (SELECT MAX(CO.CODIGO_OBJETO_CUSTO) FROM ZELTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO\n"
      "         WHERE CO.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) codigo_objeto_custo,\n"
      "       (SELECT MAX(O.DESCRICAO) FROM ZELTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO,"
      " ZELTA_GER.OBJETO_CUSTO O\n"
      "         WHERE CO.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL\n"
      "           AND O.CODIGO_OBJETO_CUSTO = CO.CODIGO_OBJETO_CUSTO) descricao\n"
      "  FROM ZELTA_FIS.CONTA_CONTABIL CC\n"
      " WHERE CC.CONTA = :CODIGO_EMPENHO\n"
      "   AND (CC.CODIGO_EMPRESA = :EMPRESA OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA\n"
      "        FROM ZELTA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))");
  // The currency's index at the issue date, the day before today and today.
  Q_Cotacao = consulta("Q_Cotacao",
                       "SELECT ZELTA_FIN.VALOR_INDICE(:INDICE, :HOJE) INDICE_EMISSAO,\n"
                       "       ZELTA_FIN.VALOR_INDICE(:INDICE, TRUNC(SYSDATE - 1)) INDICE_ONTEM,\n"
                       "       ZELTA_FIN.VALOR_INDICE(:INDICE, TRUNC(SYSDATE)) COTACAO\n"
                       "  FROM DUAL");
  Q_Cotacao->ParamByName("HOJE")->SetDataType(data::ftDate);
  Q_Cotacao->ParamByName("INDICE")->SetDataType(data::ftFloat);
  Q_ParametrosVenda = consulta("Q_ParametrosVenda",
                               "SELECT DESCONTO_ABATIMENTO_BOLETO, CODIGO_INSTRUCAO_CANCELAMENTO"
                               " FROM ZELTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA");
  Q_Parametro = Q_ParametroConsulta;
  Q_ContaContabil = Q_ContaContabilConsulta;

  b_parcela = NovoBotaoFerramenta(this, ToolBar1, "b_parcela", "G&erar Parcelas",
                                  "Gera as parcelas do Título");
  b_parcela->OnClick = [this](TObject* s) { b_parcelaClick(s); };

  MontaCabecalho();

  PageControl1 = new TPageControl(this);
  PageControl1->SetName("PageControl1");
  PageControl1->SetParent(this);
  PageControl1->SetBounds(8, 322, 888, 300);
  PageControl1->OnChange = [this](TObject* s) { PageControl1Change(s); };
  auto aba = [this](const char* nome, const char* legenda) {
    auto* t = new TTabSheet(this);
    t->SetName(nome);
    t->SetPageControl(PageControl1);
    t->SetCaption(legenda);
    return t;
  };
  TabSheet1 = aba("TabSheet1", "Documento");
  MontaDocumento();
  TabSheet5 = nullptr;
  if (Extensoes().count("instrucoes"))
    CriaExtensao("instrucoes");
  else
    TabSheet5 = aba("TabSheet5", "Instruções");
  TabBoleto = aba("TabBoleto", "Boleto");
  // Without the slip unit the tab stays empty and off.
  TabBoleto->SetEnabled(Extensoes().count("boletos") > 0);
  if (Extensoes().count("historico"))
    CriaExtensao("historico");
  else
    MontaAbasHistorico();
  for (auto& [nome, cria] : Extensoes())
    if (nome != "instrucoes" && nome != "historico") CriaExtensao(nome);

  Panel8 = new TPanel(this);
  Panel8->SetName("Panel8");
  Panel8->SetParent(this);
  Panel8->SetCaption("");
  Panel8->SetBounds(8, 626, 600, 44);
  controles::Rotulo(this, Panel8, "Banco Correspondente", 8, 4, 150);
  auto* bc = controles::Ligado<TDBEdit>(this, Panel8, "DBEdit_BancoCorrespondente",
                                        DS_Titulo_Receber, "BANCO_CORRESPONDENTE", 8, 20, 60);
  bc->SetReadOnly(true);
  bc->SetColor(clBtnFace);
  controles::Ligado<TDBText>(this, Panel8, "DBText_BancoCorrespondente", DS_Titulo_Receber,
                             "NOME_BANCO_CORRESPONDENTE", 74, 23, 200, 16);
  controles::Rotulo(this, Panel8, "Conta Correspondente", 290, 4, 150);
  auto* cc = controles::Ligado<TDBEdit>(this, Panel8, "DBEdit_ContaCorrespondente",
                                        DS_Titulo_Receber, "NUMERO_CONTA_CORRES", 290, 20, 90);
  cc->SetReadOnly(true);
  cc->SetColor(clBtnFace);
  controles::Ligado<TDBText>(this, Panel8, "DBText_ContaCorrespondente", DS_Titulo_Receber,
                             "NOME_CONTA_CORRES", 386, 23, 200, 16);
  Panel8->SetVisible(false);

  // The instructions unit paints its own approval panel.
  if (!pnlSituacaoAprovacao) {
    pnlSituacaoAprovacao = new TPanel(this);
    pnlSituacaoAprovacao->SetName("pnlSituacaoAprovacao");
    pnlSituacaoAprovacao->SetParent(this);
    pnlSituacaoAprovacao->SetCaption("");
    pnlSituacaoAprovacao->SetBounds(616, 626, 280, 44);
    DBText_SituacaoAprovacao = controles::Ligado<TDBText>(
        this, pnlSituacaoAprovacao, "DBText_SituacaoAprovacao", DS_Titulo_Receber,
        "DESCRICAO_SITUACAO_APROVACAO", 8, 14, 264, 16);
  }

  LigaEventos();
  FirstTabField = DBEdit11;
}

void TF_Titulo_Receber_Novo_Detalhe::MontaCabecalho() {
  Panel_Cabecalho = new TPanel(this);
  Panel_Cabecalho->SetName("Panel_Cabecalho");
  Panel_Cabecalho->SetParent(this);
  Panel_Cabecalho->SetCaption("");
  Panel_Cabecalho->SetBounds(0, 40, 904, 278);
  TPanel* p = Panel_Cabecalho;

  // A code field: its label, edit, search button (F3) and description.
  struct TCodigo {
    TDBEdit* edit;
    TSpeedButton* botao;
    TDBText* texto;
    TLabel* rotulo;
  };
  auto codigo = [&](const char* nome, const char* campo, const char* legenda, int x, int y,
                    const char* botao, const char* descricao) {
    TCodigo c{};
    c.rotulo = controles::Rotulo(this, p, std::string("L") + nome, legenda, x, y + 3, 110);
    c.edit = controles::Ligado<TDBEdit>(this, p, nome, DS_Titulo_Receber, campo, x + 112, y, 70);
    if (botao) {
      c.botao = controles::Pesquisa(this, p, botao, x + 184, y);
      TSpeedButton* b = c.botao;
      c.edit->OnKeyDown = [b](TObject*, Word& Key, TShiftState) {
        if (Key == VK_F3 && b->Enabled()) b->Click();
      };
    }
    if (descricao)
      c.texto = controles::Ligado<TDBText>(this, p, std::string("T") + nome, DS_Titulo_Receber,
                                           descricao, x + 212, y + 3, 226, 16);
    return c;
  };
  const int xe = 8, xd = 452;
  auto linha = [](int i) { return 8 + 26 * i; };

  DBEdit_Chave = codigo("DBEdit_Chave", "CHAVE", "Chave", xe, linha(0), nullptr, nullptr).edit;
  SomenteLeitura(DBEdit_Chave, true);
  TCodigo c = codigo("DBEdit11", "CODIGO_EMPRESA_LOCAL", "Empresa Local", xe, linha(1),
                     "b_empresa_local", "RAZAO_SOCIAL_EMPRESA_ORIGEM");
  DBEdit11 = c.edit;
  b_empresa_local = c.botao;
  DBText_EmpresaLocal = c.texto;
  c = codigo("DBEdit_Empresa", "CODIGO_EMPRESA", "Empresa", xe, linha(2), "b_empresa",
             "RAZAO_SOCIAL_EMPRESA");
  DBEdit_Empresa = c.edit;
  b_empresa = c.botao;
  DBText_Empresa = c.texto;
  c = codigo("DBEdit_Especie", "CODIGO_ESPECIE", "Espécie", xe, linha(3), "b_especie",
             "DESCRICAO_ESPECIE_TITULO");
  DBEdit_Especie = c.edit;
  b_especie = c.botao;
  DBText_Especie = c.texto;
  DBEdit_Numero = codigo("DBEdit_Numero", "NUMERO_TITULO", "Número", xe, linha(4), nullptr,
                         nullptr)
                      .edit;
  DBEdit_Numero->SetWidth(120);
  c = codigo("DBEdit_Cliente", "CODIGO_CLIENTE", "Cliente", xe, linha(5), "b_cliente",
             "RAZAO_SOCIAL_CLIENTE");
  DBEdit_Cliente = c.edit;
  b_cliente = c.botao;
  DBText_Cliente = c.texto;
  Label_CNPJ = controles::Rotulo(this, p, "Label_CNPJ", "", xe + 250, linha(4) + 3, 180);
  c = codigo("DBEdit_Emitente", "CODIGO_CLIENTE_EMITENTE", "Emitente", xe, linha(6),
             "b_emitente", "EMITENTE");
  DBEdit_Emitente = c.edit;
  b_emitente = c.botao;
  DBText_Emitente = c.texto;
  Label_Emitente = c.rotulo;
  c = codigo("DBEdit_Agente", "CODIGO_REPRESENTANTE", "Agente", xe, linha(7), "b_agente",
             "RAZAO_SOCIAL_REPRESENTANTE");
  DBEdit_Agente = c.edit;
  b_agente = c.botao;
  DBText_Agente = c.texto;
  c = codigo("DBEdit_Cedente", "CODIGO_CEDENTE", "Cedente", xe, linha(8), "b_cedente",
             "RAZAO_SOCIAL_CEDENTE");
  DBEdit_Cedente = c.edit;
  b_cedente = c.botao;
  DBText_Cedente = c.texto;

  c = codigo("DBEdit_Empenho", "CODIGO_EMPENHO", "Empenho", xd, linha(0), "b_empenho",
             "DESCRICAO_EMPENHO");
  DBEdit_Empenho = c.edit;
  b_empenho = c.botao;
  DBText_Empenho = c.texto;
  Label_Empenho = c.rotulo;
  c = codigo("DBEdit_ObjetoCusto", "CODIGO_OBJETO_CUSTO", "Objeto Custo", xd, linha(1),
             "b_objeto_custo", "DESCRICAO_OBJETO_CUSTO");
  DBEdit_ObjetoCusto = c.edit;
  b_objeto_custo = c.botao;
  DBText_ObjetoCusto = c.texto;
  Label_ObjetoCusto = c.rotulo;
  c = codigo("DBEdit_EspecieCobranca", "ID_ESPECIE_COBRANCA", "Espécie Cobrança", xd, linha(2),
             "b_especie_cobranca", "DESCRICAO_ESPECIE_COBRANCA");
  DBEdit_EspecieCobranca = c.edit;
  b_especie_cobranca = c.botao;
  DBText_EspecieCobranca = c.texto;
  c = codigo("DBEdit_Banco", "CODIGO_BANCO", "Banco", xd, linha(3), "b_banco", "NOME_BANCO");
  DBEdit_Banco = c.edit;
  b_banco = c.botao;
  DBText_Banco = c.texto;
  c = codigo("DBEdit_Conta", "NUMERO_CONTA", "Conta Corrente", xd, linha(4), "b_conta",
             "NOME_CONTA_CORRENTE");
  DBEdit_Conta = c.edit;
  b_conta = c.botao;
  DBText_Conta = c.texto;
  Label_Conta = c.rotulo;

  AdrockDBRadioGroup1 = new TDBRadioGroup(this);
  AdrockDBRadioGroup1->SetName("AdrockDBRadioGroup1");
  AdrockDBRadioGroup1->SetParent(p);
  AdrockDBRadioGroup1->SetCaption("Origem");
  AdrockDBRadioGroup1->SetBounds(xd, linha(5), 440, 62);
  AdrockDBRadioGroup1->SetColumns(4);
  AdrockDBRadioGroup1->SetDataSource(DS_Titulo_Receber);
  AdrockDBRadioGroup1->SetDataField("ORIGEM");
  AdrockDBRadioGroup1->OnClick = [this](TObject* s) { AdrockDBRadioGroup1Click(s); };

  GroupBox_Usuarios = new TGroupBox(this);
  GroupBox_Usuarios->SetName("GroupBox_Usuarios");
  GroupBox_Usuarios->SetParent(p);
  GroupBox_Usuarios->SetCaption("Usuários");
  GroupBox_Usuarios->SetBounds(xd, linha(5) + 66, 440, 70);
  controles::Rotulo(this, GroupBox_Usuarios, "Criação", 8, 20, 70);
  DBText_UsuarioCriacao = controles::Ligado<TDBText>(
      this, GroupBox_Usuarios, "DBText_UsuarioCriacao", DS_Titulo_Receber, "USUARIO_CRIACAO",
      80, 20, 160, 16);
  DBText_DataCriacao = controles::Ligado<TDBText>(this, GroupBox_Usuarios, "DBText_DataCriacao",
                                                  DS_Titulo_Receber, "DATA_CRIACAO", 250, 20,
                                                  180, 16);
  controles::Rotulo(this, GroupBox_Usuarios, "Aprovação", 8, 44, 70);
  DBText_UsuarioAprova = controles::Ligado<TDBText>(this, GroupBox_Usuarios,
                                                    "DBText_UsuarioAprova", DS_Titulo_Receber,
                                                    "USUARIO_APROVA", 80, 44, 160, 16);
  DBText_DataAprova = controles::Ligado<TDBText>(this, GroupBox_Usuarios, "DBText_DataAprova",
                                                 DS_Titulo_Receber, "DATA_APROVA", 250, 44, 180,
                                                 16);

}

void TF_Titulo_Receber_Novo_Detalhe::MontaDocumento() {
  TTabSheet* t = TabSheet1;
  auto campo = [&](const char* nome, const char* coluna, const char* legenda, int x, int y,
                   int largura = 96) {
    controles::Rotulo(this, t, std::string("L") + nome, legenda, x, y + 3, 128);
    return controles::Ligado<TDBEdit>(this, t, nome, DS_Titulo_Receber, coluna, x + 130, y,
                                      largura);
  };
  auto linha = [](int i) { return 8 + 26 * i; };
  auto cifra = [&](int x, int y) {
    auto* l = controles::Ligado<TDBText>(this, t, "DBText_Cifra" + std::to_string(Labels_Cifra.size()),
                                         DS_Titulo_Receber, "CIFRA_MOEDA_NACIONAL", x, y + 3, 30,
                                         16);
    Labels_Cifra.push_back(l);
  };
  const int x1 = 8, x2 = 300, x3 = 600;
  DBEdit_Emissao = campo("DBEdit_Emissao", "DATA_EMISSAO", "Emissão", x1, linha(0));
  Label_Emissao = static_cast<TLabel*>(FindComponent("LDBEdit_Emissao"));
  DBEdit_VencimentoOriginal = campo("DBEdit_VencimentoOriginal", "DATA_VENCIMENTO_ORIGINAL",
                                    "Vencimento Original", x1, linha(1));
  DBEdit_Vencimento = campo("DBEdit_Vencimento", "DATA_VENCIMENTO", "Vencimento", x1, linha(2));
  DBEdit_Valor = campo("DBEdit_Valor", "VALOR", "Valor", x1, linha(3));
  cifra(x1 + 230, linha(3));
  DBEdit_Multa = campo("DBEdit_Multa", "MULTA", "Multa", x1, linha(4));
  DBEdit_Mora = campo("DBEdit_Mora", "MORA_DIARIA", "Mora Diária", x1, linha(5));
  DBEdit_Desconto = campo("DBEdit_Desconto", "DESCONTO", "Desconto", x1, linha(6));
  DBEdit_DataDesconto = campo("DBEdit_DataDesconto", "DATA_DESCONTO", "Data Desconto", x1,
                              linha(7));
  DBEdit_Abatimento = campo("DBEdit_Abatimento", "ABATIMENTO", "Abatimento", x1, linha(8));
  SomenteLeitura(DBEdit_Abatimento, true);
  DBEdit_Despesas = campo("DBEdit_Despesas", "DESPESAS", "Despesas", x1, linha(9));
  cifra(x1 + 230, linha(9));

  DBEdit_Moeda = campo("DBEdit_Moeda", "CODIGO_INDICE", "Moeda", x2, linha(0), 50);
  b_moeda = controles::Pesquisa(this, t, "b_moeda", x2 + 184, linha(0));
  DBEdit_Moeda->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3 && b_moeda->Enabled()) b_moeda->Click();
  };
  DBText_Moeda = controles::Ligado<TDBText>(this, t, "DBText_Moeda", DS_Titulo_Receber,
                                            "DESCRICAO_INDICE", x2 + 212, linha(0) + 3, 80, 16);
  Panel_Cotacao = new TPanel(this);
  Panel_Cotacao->SetName("Panel_Cotacao");
  Panel_Cotacao->SetParent(t);
  Panel_Cotacao->SetCaption("");
  Panel_Cotacao->SetBounds(x2, linha(1), 290, 24);
  Label_CotacaoDia = controles::Rotulo(this, Panel_Cotacao, "Label_CotacaoDia", "Cotação do Dia",
                                       0, 4, 128);
  DBText_CotacaoDia = controles::Ligado<TDBText>(this, Panel_Cotacao, "DBText_CotacaoDia",
                                                 DS_Titulo_Receber, "COTACAO_DIA", 130, 4, 160,
                                                 16);
  Panel_Cotacao->SetVisible(false);
  DBEdit_ValorAtualizado =
      campo("DBEdit_ValorAtualizado", "VALOR_ATUALIZADO", "Valor Atualizado", x2, linha(2));
  SomenteLeitura(DBEdit_ValorAtualizado, true);
  cifra(x2 + 230, linha(2));
  DBEdit_DataFechamentoCambio = campo("DBEdit_DataFechamentoCambio", "DATA_FECHAMENTO_CAMBIO",
                                      "Fechamento Câmbio", x2, linha(3));
  DBEdit_ValorFechamentoCambio = campo("DBEdit_ValorFechamentoCambio",
                                       "VALOR_FECHAMENTO_CAMBIO", "Valor Câmbio", x2, linha(4));
  DBEdit_NumeroBanco =
      campo("DBEdit_NumeroBanco", "NUMERO_TITULO_BANCO", "Número Banco", x2, linha(5), 150);
  SomenteLeitura(DBEdit_NumeroBanco, true);
  DBEdit_NossoNumeroCorrespondente =
      campo("DBEdit_NossoNumeroCorrespondente", "NOSSO_NUMERO_BCOCORRESPONDENTE",
            "Nº Correspondente", x2, linha(6), 150);
  SomenteLeitura(DBEdit_NossoNumeroCorrespondente, true);
  DBEdit_DataBaixaPerda =
      campo("DBEdit_DataBaixaPerda", "DATA_BAIXA_PERDA", "Baixa Perda", x2, linha(7));
  SomenteLeitura(DBEdit_DataBaixaPerda, true);
  Label_Documento = controles::Rotulo(this, t, "Label_Documento", "Documento Origem", x2,
                                      linha(8) + 3, 128);
  DBText_Documento = controles::Ligado<TDBText>(this, t, "DBText_Documento", DS_Documento,
                                                "NUMERO_DOCUMENTO", x2 + 130, linha(8) + 3, 120,
                                                16);

  controles::Rotulo(this, t, "Nota Saída / Espécie / Série", x3, linha(0) - 2, 270);
  DBEdit_NotaSaida = controles::Ligado<TDBEdit>(this, t, "DBEdit_NotaSaida", DS_Titulo_Receber,
                                                "NOTA_SAIDA", x3, linha(0) + 14, 100);
  DBEdit_EspecieNota = controles::Ligado<TDBEdit>(
      this, t, "DBEdit_EspecieNota", DS_Titulo_Receber, "ESPECIE_NOTA", x3 + 106, linha(0) + 14, 60);
  DBEdit_SerieNota = controles::Ligado<TDBEdit>(this, t, "DBEdit_SerieNota", DS_Titulo_Receber,
                                                "SERIE_NOTA", x3 + 172, linha(0) + 14, 60);
  for (TDBEdit* e : {DBEdit_NotaSaida, DBEdit_EspecieNota, DBEdit_SerieNota})
    SomenteLeitura(e, true);
  Panel_NotaEntrada = new TPanel(this);
  Panel_NotaEntrada->SetName("Panel_NotaEntrada");
  Panel_NotaEntrada->SetParent(t);
  Panel_NotaEntrada->SetCaption("");
  Panel_NotaEntrada->SetBounds(x3, linha(2) - 4, 276, 44);
  controles::Rotulo(this, Panel_NotaEntrada, "Nota Entrada / Espécie / Série", 0, 2, 270);
  DBEdit_NotaEntrada = controles::Ligado<TDBEdit>(this, Panel_NotaEntrada, "DBEdit_NotaEntrada",
                                                  DS_Titulo_Receber, "NOTA_ENTRADA", 0, 18, 100);
  DBEdit_EspecieEntrada = controles::Ligado<TDBEdit>(
      this, Panel_NotaEntrada, "DBEdit_EspecieEntrada", DS_Titulo_Receber, "ESPECIE", 106, 18, 60);
  DBEdit_SerieEntrada = controles::Ligado<TDBEdit>(
      this, Panel_NotaEntrada, "DBEdit_SerieEntrada", DS_Titulo_Receber, "SERIE", 172, 18, 60);
  for (TDBEdit* e : {DBEdit_NotaEntrada, DBEdit_EspecieEntrada, DBEdit_SerieEntrada})
    SomenteLeitura(e, true);
  controles::Rotulo(this, t, "Observação", x3, linha(4) + 2, 120);
  DBMemo_Observacao = controles::Ligado<TDBMemo>(this, t, "DBMemo_Observacao", DS_Titulo_Receber,
                                                 "OBSERVACAO", x3, linha(4) + 20, 276, 130);
  DBMemo_Observacao->SetMaxLength(1024);
}

void TF_Titulo_Receber_Novo_Detalhe::MontaAbasHistorico() {
  auto aba = [this](const char* nome, const char* legenda) {
    auto* t = new TTabSheet(this);
    t->SetName(nome);
    t->SetPageControl(PageControl1);
    t->SetCaption(legenda);
    return t;
  };
  TabSheet4 = aba("TabSheet4", "Negociação");
  TabSheet2 = aba("TabSheet2", "Histórico Recebimento");
  TabConversao = aba("TabConversao", "Conversão");
  TabSerasa = aba("TabSerasa", "Serasa/PEFIN");
  // Without the history unit there is no notice to draw a slip for.
  b_VisualizaSerasa = new TSpeedButton(this);
  b_VisualizaSerasa->SetName("b_VisualizaSerasa");
  b_VisualizaSerasa->SetParent(TabSerasa);
  b_VisualizaSerasa->SetCaption("Visualiza");
  b_VisualizaSerasa->SetBounds(8, 8, 96, 26);
  b_VisualizaSerasa->SetEnabled(false);
  TabSheet7 = aba("TabSheet7", "Lucros e Perdas");
  TabSheet3 = aba("TabSheet3", "Observações");
  TabSheet6 = aba("TabSheet6", "Comentários");
  TabSheet8 = aba("TabSheet8", "Comissão");
  TabSheet9 = aba("TabSheet9", "Hist. Cancelamento Baixa");
}

void TF_Titulo_Receber_Novo_Detalhe::CriaExtensao(const std::string& nome) {
  auto it = Extensoes().find(nome);
  if (it == Extensoes().end() || !it->second) return;
  if (auto e = it->second(*this)) extensoes_.push_back(std::move(e));
}

TF_Titulo_Receber_Novo_Detalhe::~TF_Titulo_Receber_Novo_Detalhe() {
  extensoes_.clear();
  if (F_Titulo_Receber_Novo_Detalhe == this) F_Titulo_Receber_Novo_Detalhe = nullptr;
}

data::TQuery& TF_Titulo_Receber_Novo_Detalhe::Titulo() const {
  return *lista_.Q_Titulo_Receber;
}

bool TF_Titulo_Receber_Novo_Detalhe::Editando() const {
  return Titulo().Active() && Titulo().Editing();
}

void TF_Titulo_Receber_Novo_Detalhe::SomenteLeitura(TDBEdit* e, bool somenteLeitura) {
  e->SetReadOnly(somenteLeitura);
  e->SetColor(somenteLeitura ? clBtnFace : clWindow);
}

// ------------------------------------------------------------------------------ create

void TF_Titulo_Receber_Novo_Detalhe::FormCreate(TObject* Sender) {
  TF_DetailGrid2::FormCreate(Sender);
  origens_ = {"D", "P", "F", "T", "A"};
  std::vector<std::string> legendas = {"Diversos", "Previsões", "Faturamento", "Contrato",
                                       "Adiantamento"};
  if (ConfiguracaoNumero("UTILIZA_ACADEMICO") == 1) {
    origens_.push_back("M");
    legendas.push_back("Mensalidades");
  }
  origens_.push_back("O");
  legendas.push_back("Conversão");
  AdrockDBRadioGroup1->Items()->Clear();
  AdrockDBRadioGroup1->Values.Clear();
  for (size_t i = 0; i < origens_.size(); ++i) {
    AdrockDBRadioGroup1->Items()->Add(legendas[i]);
    AdrockDBRadioGroup1->Values.Add(origens_[i]);
  }
  AdrockDBRadioGroup1->ItemsChanged();
  ImpressaoBoletoPelaTelaTituloReceber = false;
  vErroHomologacao = false;
  b_parcelaSetEnabled(true);
}

// ------------------------------------------------------------------------------ show

bool TF_Titulo_Receber_Novo_Detalhe::ExisteInstrucao(const std::string& tipo) {
  if (!Titulo().Active() || Titulo().IsEmpty()) return false;
  return TAbaInstrucoesTituloReceber::ExisteInstrucao(
      Database1(), Titulo().FieldByName("CHAVE")->AsFloat(), tipo);
}

void TF_Titulo_Receber_Novo_Detalhe::AtualizaTiposInstrucao() {
  const bool desconto = !ExisteInstrucao("T");
  DBEdit_Desconto->SetEnabled(desconto);
  DBEdit_Desconto->SetColor(desconto ? clWindow : clBtnFace);
  DBEdit_DataDesconto->SetEnabled(desconto);
  if (!desconto) DBEdit_DataDesconto->SetColor(clBtnFace);
  const bool local = !ExisteInstrucao("L");
  DBEdit11->SetEnabled(local);
  DBEdit11->SetColor(local ? clWindow : clBtnFace);
  b_empresa_local->SetEnabled(local);
}

TSituacaoTitulo TF_Titulo_Receber_Novo_Detalhe::SituacaoTitulo() {
  data::TQuery& t = Titulo();
  TSituacaoTitulo s;
  s.inserindo = t.State() == data::dsInsert;
  s.consulta = lista_.consulta;
  s.origem = t.FieldByName("ORIGEM")->AsString();
  s.alterarTitulo = BuscaValor("ZELTA_RH.FUNCIONARIO", "ALTERAR_TITULO", "USERNAME",
                               rtl::Trim(UsuarioAtual()))
                        .AsString() == "1";
  s.replicacao = ConfiguracaoNumero("UTILIZA_REPLICACAO_DADOS") == 1;
  s.notaSaidaExiste = FaturamentoNotaSaidaExiste();
  s.especieCobrancaEmpresa =
      Q_Parametros->Active() && !Q_Parametros->IsEmpty() &&
      Numero(Q_Parametros->FieldByName("CODIGO_ESPECIE_COBRANCA")->Value()) != 0;
  s.integrado = !Vazio(t.FieldByName("DATA_INTEGRACAO")->Value()) &&
                !Vazio(t.FieldByName("NUMERO_RECNO_DATAFLEX")->Value());
  s.adiantamentoFornecedor = lista_.AdiantamentoFornecedorDetalhe;
  return s;
}

void TF_Titulo_Receber_Novo_Detalhe::ReiniciaEdicao() {
  for (TDBEdit* e : {DBEdit_Numero, DBEdit_Cliente, DBEdit_Empenho, DBEdit_ObjetoCusto,
                     DBEdit_Agente, DBEdit_Especie, DBEdit_Empresa, DBEdit_EspecieCobranca,
                     DBEdit_Banco, DBEdit_Valor, DBEdit_Moeda, DBEdit_Mora, DBEdit_Multa,
                     DBEdit_Desconto, DBEdit_Despesas, DBEdit_Emissao, DBEdit_VencimentoOriginal,
                     DBEdit_Vencimento, DBEdit11, DBEdit_Emitente, DBEdit_Conta, DBEdit_Cedente,
                     DBEdit_DataFechamentoCambio, DBEdit_ValorFechamentoCambio}) {
    e->SetEnabled(true);
    SomenteLeitura(e, false);
  }
  for (TSpeedButton* b : {b_banco, b_especie_cobranca, b_empresa, b_especie, b_agente, b_cliente,
                          b_empenho, b_moeda, b_objeto_custo, b_empresa_local, b_emitente,
                          b_conta, b_cedente})
    b->SetEnabled(true);
  DBMemo_Observacao->SetEnabled(true);
}

void TF_Titulo_Receber_Novo_Detalhe::AplicaEdicao(const TEdicaoTitulo& r) {
  const std::pair<TCampoTitulo, std::vector<TDBEdit*>> campos[] = {
      {TCampoTitulo::Numero, {DBEdit_Numero}},
      {TCampoTitulo::Cliente, {DBEdit_Cliente}},
      {TCampoTitulo::Empenho, {DBEdit_Empenho}},
      {TCampoTitulo::ObjetoCusto, {DBEdit_ObjetoCusto}},
      {TCampoTitulo::Agente, {DBEdit_Agente}},
      {TCampoTitulo::Especie, {DBEdit_Especie}},
      {TCampoTitulo::Empresa, {DBEdit_Empresa}},
      {TCampoTitulo::EspecieCobranca, {DBEdit_EspecieCobranca}},
      {TCampoTitulo::Banco, {DBEdit_Banco}},
      {TCampoTitulo::Valor, {DBEdit_Valor}},
      {TCampoTitulo::Moeda, {DBEdit_Moeda}},
      {TCampoTitulo::Mora, {DBEdit_Mora}},
      {TCampoTitulo::Multa, {DBEdit_Multa}},
      {TCampoTitulo::Desconto, {DBEdit_Desconto}},
      {TCampoTitulo::Despesas, {DBEdit_Despesas}},
      {TCampoTitulo::Datas, {DBEdit_Emissao, DBEdit_VencimentoOriginal, DBEdit_Vencimento}},
  };
  for (const auto& [campo, edits] : campos) {
    if (r[campo] == TEstadoCampo::Mantem) continue;
    for (TDBEdit* e : edits) SomenteLeitura(e, r[campo] == TEstadoCampo::Bloqueado);
  }
  const std::pair<TBotaoTitulo, TSpeedButton*> botoes[] = {
      {TBotaoTitulo::Banco, b_banco},     {TBotaoTitulo::EspecieCobranca, b_especie_cobranca},
      {TBotaoTitulo::Empresa, b_empresa}, {TBotaoTitulo::Especie, b_especie},
      {TBotaoTitulo::Agente, b_agente},   {TBotaoTitulo::Cliente, b_cliente},
      {TBotaoTitulo::Empenho, b_empenho}, {TBotaoTitulo::Moeda, b_moeda},
      {TBotaoTitulo::ObjetoCusto, b_objeto_custo},
  };
  for (const auto& [botao, b] : botoes)
    if (r[botao] != TEstadoCampo::Mantem) b->SetEnabled(r[botao] == TEstadoCampo::Editavel);
}

void TF_Titulo_Receber_Novo_Detalhe::BloqueiaCabecalho(bool bloqueia) {
  AplicaEdicao(bloqueia ? EdicaoTituloFaturamento(SituacaoTitulo())
                        : EdicaoTituloNovo(lista_.AdiantamentoFornecedorDetalhe));
}

void TF_Titulo_Receber_Novo_Detalhe::BloqueiaConsultaParametros() {
  for (TComponent* c : ComponentList()) {
    if (auto* e = dynamic_cast<TDBEdit*>(c)) {
      e->SetEnabled(false);
      e->SetColor(clBtnFace);
    } else if (auto* m = dynamic_cast<TDBMemo*>(c)) {
      m->SetEnabled(false);
      m->SetColor(clBtnFace);
    } else if (auto* k = dynamic_cast<TCustomCheckBox*>(c)) {
      k->SetEnabled(false);
    } else if (auto* cb = dynamic_cast<TCustomComboBox*>(c)) {
      cb->SetEnabled(false);
    } else if (auto* b = dynamic_cast<TSpeedButton*>(c)) {
      b->SetEnabled(false);
    }
  }
  DBEdit11->SetEnabled(false);
  b_empresa_local->SetEnabled(false);
  B_Sair->SetEnabled(true);
}

void TF_Titulo_Receber_Novo_Detalhe::FormShow(TObject* Sender) {
  data::TQuery& t = Titulo();
  auto campo = [&t](const char* nome) { return t.FieldByName(nome); };
  const bool headless = ImpressaoBoletoPelaTelaTituloReceber;
  // 1-2
  PesquisarConta = false;
  mora = multa = 0;
  plano_contas_unificado = static_cast<int>(ConfiguracaoNumero("PLANO_CONTAS_UNIFICADO"));
  nUtilizaEmpresaLocal = static_cast<int>(ConfiguracaoNumero("UTILIZA_EMPRESA_LOCAL"));
  Label_Empenho->SetCaption(plano_contas_unificado == 1 ? "Conta Contábil" : "Empenho");
  // 3-4
  Q_Documento->Close();
  Q_Documento->ParamByName("CHAVE")->SetValue(campo("CHAVE")->Value());
  Q_Documento->Open();
  Q_Parametros->Close();
  Q_Parametros->ParamByName("EMPRESA")->SetValue(campo("CODIGO_EMPRESA")->Value());
  Q_Parametros->Open();
  const bool semEspecie =
      Q_Parametros->IsEmpty() ||
      Numero(Q_Parametros->FieldByName("CODIGO_ESPECIE_COBRANCA")->Value()) == 0;
  Label_Emissao->SetCaption(semEspecie ? "Movimento" : "Emissão");
  // 5-6
  FirstTabField = DBEdit11;
  if (!headless) TF_DetailGrid2::FormShow(Sender);
  MainTable = &t;
  if (t.State() != data::dsInsert && plano_contas_unificado == 1)
    SemInterromper([&] { verifica_conta_contabil(campo("CODIGO_EMPENHO")->Value()); });
  // 7
  Panel8->SetVisible(!campo("SEQ_CONTA_CORRESPONDENTE")->IsNull());
  // 8 and the history tabs' own steps
  for (auto& e : extensoes_) e->Exibe();
  auto aba = [this](const char* nome) {
    return dynamic_cast<TTabSheet*>(FindComponent(nome));
  };
  if (TTabSheet* t = aba("TabSheet3")) t->SetTabVisible(ConfiguracaoNumero("CODIGO_COOPERATIVA") > 0);
  // 11
  if (TTabSheet* t = aba("TabSheet7"))
    t->SetTabVisible(ConfiguracaoNumero("CONTROLA_LUCRO_PERDA") == 1);
  // 9: the label only; the client field's exit would write the assignor into a title the clerk
  // only looks at, and closing it would then ask to save a change nobody made.
  {
    const rtl::Variant cgc = BuscaValor("ZELTA_FIN.CLIENTE", "CGC", "CODIGO_CLIENTE",
                                        campo("CODIGO_CLIENTE")->Value());
    Label_CNPJ->SetCaption(Vazio(cgc) ? "" : "CNPJ: " + cgc.AsString());
  }
  // The related document is shown for a billing title only.
  Label_Documento->SetVisible(campo("ORIGEM")->AsString() == "F");
  DBText_Documento->SetVisible(Label_Documento->Visible());
  // 10
  PageControl1->SetActivePage(TabSheet1);
  SemInterromper([&] {
    if (!campo("CODIGO_EMPENHO")->IsNull()) DBEdit_EmpenhoExit(nullptr);
    DBEdit_BancoEnter(nullptr);
    DBEdit_BancoExit(nullptr);
    DBEdit_EmpresaExit(nullptr);
  });
  // 12: the discount by the instructions, then its date
  AtualizaTiposInstrucao();
  RegraDataDesconto();
  // 13
  const TSituacaoTitulo situacao = SituacaoTitulo();
  if (situacao.inserindo || !situacao.consulta) ReiniciaEdicao();
  AtualizaTiposInstrucao();
  AplicaEdicao(RegrasEdicaoTitulo(situacao));
  const std::string origem = campo("ORIGEM")->AsString();
  // 14
  if (origem == "D" && !campo("ID_ESPECIE_COBRANCA")->IsNull()) {
    const std::string tipo = BuscaValor("ZELTA_FIN.ESPECIE_COBRANCA", "TIPO",
                                        "ID_ESPECIE_COBRANCA", campo("ID_ESPECIE_COBRANCA")->Value())
                                 .AsString();
    const bool bancoFixo = tipo == "CO" && campo("BANCO_CORRESPONDENTE")->IsNull();
    if (bancoFixo) {
      DBEdit_Banco->SetEnabled(false);
      DBEdit_Banco->SetColor(clBtnFace);
      b_banco->SetEnabled(false);
    } else if (!lista_.consulta) {
      DBEdit_Banco->SetEnabled(true);
      b_banco->SetEnabled(true);
    }
  }
  // 15
  gerou_parcela = 0;
  gerou_abatimento_integral = 0;
  // 16
  if (ConfiguracaoTexto("CALCULO_FATURAMENTO") == "METODO_C") {
    data::TQuery q(&Database1());
    q.SetSQLText(
        "SELECT NUMERO_RECNO_DATAFLEX, DATA_INTEGRACAO, ORIGEM FROM ZELTA_FIN.TITULO_RECEBER"
        " WHERE SEQUENCIAL_TITULO_RECEBER = :CHAVE");
    q.ParamByName("CHAVE")->SetValue(campo("CHAVE")->Value());
    q.Open();
    if (!q.Eof() && !lista_.consulta &&
        (!Vazio(q.FieldByName("NUMERO_RECNO_DATAFLEX")->Value()) ||
         (!Vazio(q.FieldByName("DATA_INTEGRACAO")->Value()) &&
          q.FieldByName("ORIGEM")->AsString() == "F")))
      SomenteLeitura(DBEdit_Numero, false);
  }
  // 17
  if (AdrockDBRadioGroup1->ItemIndex() == 0) {
    const bool emitente = ConfiguracaoNumero("UTILIZA_EMITENTE_TITULO") != 0;
    DBEdit_Emitente->SetEnabled(emitente && !lista_.consulta);
    b_emitente->SetEnabled(emitente && !lista_.consulta);
  }
  // 18
  const bool contaVisivel = ConfiguracaoNumero("CONTA_CORRENTE_TITULO_RECEBER") == 1;
  for (TControl* c : std::initializer_list<TControl*>{DBEdit_Conta, b_conta, DBText_Conta,
                                                      Label_Conta})
    c->SetVisible(contaVisivel);
  // 19
  {
    const rtl::Variant nacional = LeConfiguracao("MOEDA_NACIONAL");
    const rtl::Variant moeda = campo("CODIGO_INDICE")->Value();
    Panel_Cotacao->SetVisible(!moeda.IsNull() &&
                              (nacional.IsNull() || moeda.AsFloat() != nacional.AsFloat()));
    if (b_moeda->Enabled()) {
      const bool historico = TemHistoricoRecebimento ? TemHistoricoRecebimento()
                                                     : Numero(Escalar(
                                                           "SELECT COUNT(*) FROM"
                                                           " ZELTA_FIN.TITULO_RECEBER"
                                                           " WHERE SEQUENCIAL_TITULO_RECEBER ="
                                                           " :CHAVE AND (DATA_BAIXA IS NOT NULL"
                                                           " OR NVL(VALOR_RECEBIDO, 0) <> 0)",
                                                           {{"CHAVE", campo("CHAVE")->Value()}})) >
                                                           0;
      if (historico) {
        SomenteLeitura(DBEdit_Moeda, true);
        b_moeda->SetEnabled(false);
      } else if (!lista_.consulta) {
        b_moeda->SetEnabled(true);
      }
    }
  }
  // 21
  SemInterromper([&] { DBEdit_EmpresaExit(nullptr); });
  // 22
  if (t.State() == data::dsEdit &&
      Numero(Escalar("SELECT COUNT(*) FROM ZELTA_FIN.ADIANTAMENTO_RESARCIMENTO"
                     " WHERE SEQUENCIAL_TITULO_RECEBER = :CHAVE",
                     {{"CHAVE", campo("CHAVE")->Value()}})) > 0) {
    SomenteLeitura(DBEdit_Cliente, true);
    b_cliente->SetEnabled(false);
  }
  // 23
  old_banco = campo("CODIGO_BANCO")->Value();
  old_conta = campo("SEQUENCIAL_CONTA_CORRENTE")->Value();
  // 24
  for (size_t i = 0; i < origens_.size(); ++i) {
    const bool livre = origem != "F" && t.State() == data::dsInsert && i <= 1;
    AdrockDBRadioGroup1->SetItemEnabled(static_cast<int>(i), livre);
  }
  // 25
  AtualizaTiposInstrucao();
  // 26
  if (!headless) {
    for (TWinControl* c : std::initializer_list<TWinControl*>{
             DBEdit11, DBEdit_Empresa, DBEdit_Especie, DBEdit_Numero, DBEdit_Cliente,
             DBEdit_Emitente, DBEdit_Agente, DBEdit_Empenho, DBEdit_ObjetoCusto,
             DBEdit_EspecieCobranca, DBEdit_Banco, DBEdit_Conta, DBEdit_Moeda, DBEdit_Valor,
             DBEdit_Multa, DBEdit_Mora}) {
      auto* e = dynamic_cast<TDBEdit*>(c);
      if (e && !e->ReadOnly() && e->Enabled() && e->Visible() && e->CanFocus()) {
        try {
          e->SetFocus();
        } catch (const rtl::Exception&) {
          continue;
        }
        break;
      }
    }
  }
  // 27
  MostraCifra();
  // 28
  Q_ParametrosVenda->Close();
  Q_ParametrosVenda->ParamByName("EMPRESA")->SetValue(campo("CODIGO_EMPRESA")->Value());
  Q_ParametrosVenda->Open();
  // 30
  if (Numero(campo("SEQUENCIAL_ROMANEIO")->Value()) != 0) {
    AdrockDBRadioGroup1->SetEnabled(false);
    for (TDBEdit* e : {DBEdit_Cliente, DBEdit11, DBEdit_Empresa}) e->SetEnabled(false);
    for (TSpeedButton* b : {b_cliente, b_empresa_local, b_empresa}) b->SetEnabled(false);
  }
  // 31
  if (lista_.habilitarDataEmissao(t)) {
    SomenteLeitura(DBEdit_Emissao, false);
  } else {
    SomenteLeitura(DBEdit_Emissao, true);
  }
  // 32
  for (auto& e : extensoes_) e->AtualizaAprovacao();
  // 33: an approved or pending-approval manual title keeps its header
  const bool manualEmAprovacao = Numero(campo("MANUAL")->Value()) == 1 && origem == "D" &&
                                 campo("SITUACAO_APROVACAO")->AsString() != "P";
  if (manualEmAprovacao) {
    BloqueiaCabecalho(true);
  } else if (lista_.ConsultaParametrosCobranca) {
    // 34
    BloqueiaConsultaParametros();
  }
  exibindo_ = true;
}

void TF_Titulo_Receber_Novo_Detalhe::FormActivate(TObject* Sender) {
  TF_DetailGrid2::FormActivate(Sender);
  if (lista_.ConsultaParametrosCobranca) BloqueiaConsultaParametros();
  Panel_NotaEntrada->SetVisible(Titulo().Active() &&
                                !Titulo().FieldByName("NOTA_ENTRADA")->IsNull());
}

void TF_Titulo_Receber_Novo_Detalhe::PageControl1Change(TObject*) {
  for (auto& e : extensoes_) e->MudaAba();
  AtualizaTiposInstrucao();
}

// ------------------------------------------------------------------------------ refresh

void TF_Titulo_Receber_Novo_Detalhe::AtualizaTituloReceber() {
  data::TQuery& t = Titulo();
  if (!t.Active() || t.IsEmpty()) return;
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT TITULO_RECEBER.*, B.NOME NOME_BANCO, CC.NUMERO_CONTA, CC.NOME NOME_CONTA_CORRENTE,\n"
      "       BC.NOME NOME_BANCO_CORRESPONDENTE, CCC.NUMERO_CONTA NUMERO_CONTA_CORRES,\n"
      "       CCC.NOME NOME_CONTA_CORRES, ESPECIE_COBRANCA.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,\n"
      "       ZELTA_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO(:sequencial, TRUNC(SYSDATE))"
      " VALOR_ATUALIZADO\n"
      "  FROM ZELTA_FIN.TITULO_RECEBER TITULO_RECEBER\n"
      "  LEFT JOIN ZELTA_FIN.BANCO B ON B.CODIGO_BANCO = TITULO_RECEBER.CODIGO_BANCO\n"
      "  LEFT JOIN ZELTA_FIN.BANCO BC ON BC.CODIGO_BANCO = TITULO_RECEBER.BANCO_CORRESPONDENTE\n"
      "  LEFT JOIN ZELTA_FIN.CONTA_CORRENTE CC\n"
      "    ON CC.SEQUENCIAL_CONTA_CORRENTE = TITULO_RECEBER.SEQUENCIAL_CONTA_CORRENTE\n"
      "  LEFT JOIN ZELTA_FIN.CONTA_CORRENTE CCC\n"
      "    ON CCC.SEQUENCIAL_CONTA_CORRENTE = TITULO_RECEBER.SEQ_CONTA_CORRESPONDENTE\n"
      "  LEFT JOIN ZELTA_FIN.ESPECIE_COBRANCA ESPECIE_COBRANCA\n"
      "    ON ESPECIE_COBRANCA.ID_ESPECIE_COBRANCA = TITULO_RECEBER.ID_ESPECIE_COBRANCA\n"
      " WHERE TITULO_RECEBER.SEQUENCIAL_TITULO_RECEBER = :sequencial");
  q.ParamByName("sequencial")->SetValue(t.FieldByName("CHAVE")->Value());
  q.Open();
  if (q.Eof()) return;
  // The row takes the stored values as if it had just been read: its own change is dropped
  // and nothing goes through the title's statements or save rules.
  auto antesGravar = std::move(t.BeforePost);
  auto depoisGravar = std::move(t.AfterPost);
  t.BeforePost = nullptr;
  t.AfterPost = nullptr;
  struct Restaura {
    data::TQuery& t;
    std::function<void(data::TDataSet&)>& antes;
    std::function<void(data::TDataSet&)>& depois;
    ~Restaura() {
      t.BeforePost = std::move(antes);
      t.AfterPost = std::move(depois);
      if (t.Active() && !t.Editing()) t.Edit();
    }
  } restaura{t, antesGravar, depoisGravar};
  if (t.Editing()) t.Cancel();
  t.RevertRecord();
  t.Edit();
  for (int i = 0; i < q.FieldCount(); ++i) {
    data::TField* origem = q.Fields()[i];
    data::TField* destino = t.FindField(origem->FieldName());
    if (!destino || destino->ReadOnly()) continue;
    destino->SetValue(origem->Value());
  }
  t.Post();
  t.CommitUpdates();
}

// ------------------------------------------------------------------------------ save, new, close

void TF_Titulo_Receber_Novo_Detalhe::B_GravaClick(TObject* Sender) {
  for (auto& e : extensoes_) e->AntesGravar();
  if (titulo_devolucao) {
    ExecutaOnExit();
    data::TQuery& t = Titulo();
    if (t.Editing()) t.Post();
    t.ApplyUpdates();
    t.CommitUpdates();
    AtualizaTiposInstrucao();
    Close();
    return;
  }
  try {
    TF_DetailGrid2::B_GravaClick(Sender);
  } catch (...) {
    AtualizaTiposInstrucao();
    throw;
  }
  AtualizaTiposInstrucao();
}

void TF_Titulo_Receber_Novo_Detalhe::B_NovoClick(TObject* Sender) {
  TF_DetailGrid2::B_NovoClick(Sender);
  Label_CNPJ->SetCaption("");
  b_parcelaSetEnabled(true);
  mora = multa = 0;
  DBEdit_Empresa->SetEnabled(true);
  SomenteLeitura(DBEdit_Empresa, false);
  b_empresa->SetEnabled(true);
  lista_.id_adiantamento_fornecedor = 0;
}

void TF_Titulo_Receber_Novo_Detalhe::B_SairClick(TObject* Sender) {
  TF_DetailGrid2::B_SairClick(Sender);
}

void TF_Titulo_Receber_Novo_Detalhe::FormClose(TObject* Sender, TCloseAction& Action) {
  if (!titulo_devolucao) {
    TF_DetailGrid2::FormClose(Sender, Action);
    if (Action == caNone) return;
  }
  if (gerou_abatimento_integral == 1) lista_.B_Pesquisa->Click();
  if (gerou_parcela == 1) ReabreListaTitulosAbertos(lista_);
  for (auto& e : extensoes_) e->Fecha();
  lista_.id_adiantamento_fornecedor = 0;
  // The origin choice is the opener's to lock, for one title.
  AdrockDBRadioGroup1->SetEnabled(true);
  exibindo_ = false;
}

// ------------------------------------------------------------------------------ instalments

void TF_Titulo_Receber_Novo_Detalhe::b_parcelaClick(TObject*) {
  if (!GeraParcelas()) return;
  if (rtl::Trim(DBEdit_Valor->Text()).empty()) {
    MessageDlg("Valor deve ser digitado !", mtError, {mbOK});
    if (DBEdit_Valor->CanFocus()) DBEdit_Valor->SetFocus();
    return;
  }
  data::TQuery& t = Titulo();
  if (t.Editing()) {
    Grava();
    if (!t.Editing()) t.Edit();
  }
  const double chave = t.FieldByName("CHAVE")->AsFloat();
  double nova = GeraParcelas()(*this);
  if (nova == 0) nova = chave;
  AbreListaNoTitulo(lista_, nova);
  t.Edit();
  PageControl1->SetActivePage(TabSheet1);
  if (DBEdit_VencimentoOriginal->CanFocus()) DBEdit_VencimentoOriginal->SetFocus();
  gerou_parcela = 1;
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit_VencimentoOriginalExit(TObject*) {
  data::TQuery& t = Titulo();
  if (!(gerou_parcela == 1 || t.State() == data::dsInsert) || !t.Editing() || saindo_) return;
  // Moving the focus from here leaves this field again.
  saindo_ = true;
  struct Fim {
    bool& f;
    ~Fim() { f = false; }
  } fim{saindo_};
  t.FieldByName("DATA_VENCIMENTO")->SetValue(t.FieldByName("DATA_VENCIMENTO_ORIGINAL")->Value());
  DBEdit_Vencimento->SetEnabled(false);
  if (DBEdit_Moeda->CanFocus()) DBEdit_Moeda->SetFocus();
}

// ------------------------------------------------------------------------------ list's interface

bool TF_Titulo_Receber_Novo_Detalhe::Showing() const {
  return exibindo_ && Visible();
}

void TF_Titulo_Receber_Novo_Detalhe::b_parcelaSetEnabled(bool enabled) {
  const bool disponivel = static_cast<bool>(GeraParcelas());
  b_parcela->SetEnabled(enabled && disponivel);
  b_parcela->SetHint(disponivel ? "Gera as parcelas do Título" : kSemParcelas);
  b_parcela->SetShowHint(true);
}

void TF_Titulo_Receber_Novo_Detalhe::NovoRegistro(data::TQuery& query) {
  TF_DetailGrid2::NovoRegistro(query);
}

void TF_Titulo_Receber_Novo_Detalhe::AlteraRegistro(data::TQuery& query) {
  TF_DetailGrid2::AlteraRegistro(query);
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit11Exit() {
  DBEdit11Exit(nullptr);
}

void TF_Titulo_Receber_Novo_Detalhe::OrigemSetEnabled(const std::string& origem, bool enabled) {
  auto it = std::find(origens_.begin(), origens_.end(), origem);
  if (it == origens_.end()) return;
  AdrockDBRadioGroup1->SetItemEnabled(static_cast<int>(it - origens_.begin()), enabled);
}

rtl::Variant TF_Titulo_Receber_Novo_Detalhe::EmpresaCampo() const {
  // The field shows the row's company; what is typed reaches the row when the field is left.
  return Titulo().Active() ? Titulo().FieldByName("CODIGO_EMPRESA")->Value() : rtl::Variant();
}

void TF_Titulo_Receber_Novo_Detalhe::BloqueiaEmpresa() {
  SomenteLeitura(DBEdit_Empresa, true);
  b_empresa->SetEnabled(false);
}

std::string TF_Titulo_Receber_Novo_Detalhe::ObjetoCustoCampo() const {
  return DBEdit_ObjetoCusto->Text();
}

void TF_Titulo_Receber_Novo_Detalhe::ContaCorrespondenteSetVisible(bool visible) {
  Panel8->SetVisible(visible);
}

void TF_Titulo_Receber_Novo_Detalhe::BloqueiaDataEmissao() {
  SomenteLeitura(DBEdit_Emissao, true);
}

void TF_Titulo_Receber_Novo_Detalhe::AbreConsultasTitulo() {
  for (auto& e : extensoes_) e->AbreConsultasTitulo();
}

void TF_Titulo_Receber_Novo_Detalhe::GeraBoletosDaLista(int boletosNovos) {
  vMostrouTelaImpressaoBoleto = false;
  vErroHomologacao = false;
  if (boletosNovos <= 0) return;
  auto* atualizar = dynamic_cast<TSpeedButton*>(FindComponent("btnNovoBoleto"));
  if (!atualizar) return;  // the "Boleto" tab is not registered in this program
  ImpressaoBoletoPelaTelaTituloReceber = true;
  try {
    FormShow(this);
    ImpressaoBoletoPelaTelaTituloReceber = true;
    atualizar->Click();
  } catch (...) {
    ImpressaoBoletoPelaTelaTituloReceber = false;
    throw;
  }
  ImpressaoBoletoPelaTelaTituloReceber = false;
}

void TF_Titulo_Receber_Novo_Detalhe::Libera() {
  Free();
}
