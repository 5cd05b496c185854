// The header and "Documento" fields of the receivable title detail: searches, what leaving a
// field fills in and checks, the values derived from the collection species, the currency and
// the discount, and the account and ledger checks the list's save rules call.
#include "finance/receivables/DetalheTituloReceberConsultas.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "frame/search/U_PesquisaGlobal.h"
#include "frame/search/U_PesquisaGlobal5.h"
#include "platform/rtl/Exceptions.h"

using namespace vcl;
using namespace detalhetitulo;

namespace {

// The first-generation search over a whole SELECT; null when the clerk cancels.
rtl::Variant Pesquisa(TComponent* dono, const std::string& sql, int resultado, bool palavra,
                      TBinds binds = {}) {
  auto* p = Create<TF_PesquisaGlobal>(dono);
  struct Libera {
    TF_PesquisaGlobal* p;
    ~Libera() { p->Free(); }
  } libera{p};
  p->Query->SetSQLText(sql);
  for (const auto& [nome, valor] : binds) p->Query->ParamByName(nome)->SetValue(valor);
  p->ResultField = resultado;
  p->WordSearch = palavra;
  return p->Open();
}

[[noreturn]] void Recusa(TWinControl* foco, const std::string& mensagem, TMsgDlgType tipo) {
  MessageDlg(mensagem, tipo, {mbOK});
  if (foco && foco->CanFocus()) {
    try {
      foco->SetFocus();
    } catch (const rtl::Exception&) {
    }
  }
  rtl::Abort();
}

// The entity of a client or agent must be active.
void ExigeEntidadeAtiva(const rtl::Variant& entidade, TWinControl* foco, const char* mensagem) {
  if (entidade.IsNull() || EntidadeAtiva(entidade.AsInteger()) == 0)
    Recusa(foco, mensagem, mtError);
}

// Accounts of the company or of a company of which it is a branch.
const char* const kContaDaEmpresa =
    " AND (C.CODIGO_EMPRESA = :EMPRESA OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA"
    " FROM ZELTA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))";

const char* const kSqlCliente =
    "SELECT C.RAZAO_SOCIAL \"Razão Social\", C.CODIGO_CLIENTE \"Código\", C.CGC\n"
    "  FROM ZELTA_FIN.CLIENTE C JOIN ZELTA_VEN.V_ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE\n"
    " WHERE C.RAZAO_SOCIAL LIKE :wordsearch ORDER BY C.RAZAO_SOCIAL";

}  // namespace

void TF_Titulo_Receber_Novo_Detalhe::LigaEventos() {
  auto saida = [this](TDBEdit* e, void (TF_Titulo_Receber_Novo_Detalhe::*f)(TObject*)) {
    e->OnExit = [this, f](TObject* s) { (this->*f)(s); };
  };
  saida(DBEdit_Cliente, &TF_Titulo_Receber_Novo_Detalhe::DBEdit_ClienteExit);
  saida(DBEdit_Cedente, &TF_Titulo_Receber_Novo_Detalhe::DBEdit_CedenteExit);
  saida(DBEdit_Emitente, &TF_Titulo_Receber_Novo_Detalhe::DBEdit_EmitenteExit);
  saida(DBEdit_Agente, &TF_Titulo_Receber_Novo_Detalhe::DBEdit_AgenteExit);
  saida(DBEdit_Empresa, &TF_Titulo_Receber_Novo_Detalhe::DBEdit_EmpresaExit);
  saida(DBEdit11, &TF_Titulo_Receber_Novo_Detalhe::DBEdit11Exit);
  saida(DBEdit_Especie, &TF_Titulo_Receber_Novo_Detalhe::DBEdit_EspecieExit);
  saida(DBEdit_Moeda, &TF_Titulo_Receber_Novo_Detalhe::DBEdit_MoedaExit);
  saida(DBEdit_EspecieCobranca, &TF_Titulo_Receber_Novo_Detalhe::DBEdit_EspecieCobrancaExit);
  saida(DBEdit_Banco, &TF_Titulo_Receber_Novo_Detalhe::DBEdit_BancoExit);
  saida(DBEdit_Conta, &TF_Titulo_Receber_Novo_Detalhe::DBEdit_ContaExit);
  saida(DBEdit_Valor, &TF_Titulo_Receber_Novo_Detalhe::DBEdit_ValorExit);
  saida(DBEdit_Desconto, &TF_Titulo_Receber_Novo_Detalhe::DBEdit_DescontoExit);
  saida(DBEdit_VencimentoOriginal,
        &TF_Titulo_Receber_Novo_Detalhe::DBEdit_VencimentoOriginalExit);
  saida(DBEdit_Empenho, &TF_Titulo_Receber_Novo_Detalhe::DBEdit_EmpenhoExit);
  saida(DBEdit_ObjetoCusto, &TF_Titulo_Receber_Novo_Detalhe::DBEdit_ObjetoCustoExit);
  DBEdit_Banco->OnEnter = [this](TObject* s) { DBEdit_BancoEnter(s); };
  DBEdit_Desconto->OnEnter = [this](TObject* s) { DBEdit_DescontoEnter(s); };
  // The read-only invoice fields share the account's change handler.
  for (TDBEdit* e : {DBEdit_Conta, DBEdit_NotaSaida, DBEdit_EspecieNota, DBEdit_SerieNota})
    e->OnChange = [this](TObject* s) { DBEdit_ContaChange(s); };
  auto clique = [this](TSpeedButton* b, void (TF_Titulo_Receber_Novo_Detalhe::*f)(TObject*)) {
    b->OnClick = [this, f](TObject* s) { (this->*f)(s); };
  };
  clique(b_cliente, &TF_Titulo_Receber_Novo_Detalhe::b_clienteClick);
  clique(b_cedente, &TF_Titulo_Receber_Novo_Detalhe::b_cedenteClick);
  clique(b_emitente, &TF_Titulo_Receber_Novo_Detalhe::b_emitenteClick);
  clique(b_agente, &TF_Titulo_Receber_Novo_Detalhe::b_agenteClick);
  clique(b_empresa, &TF_Titulo_Receber_Novo_Detalhe::b_empresaClick);
  clique(b_empresa_local, &TF_Titulo_Receber_Novo_Detalhe::b_empresa_localClick);
  clique(b_especie, &TF_Titulo_Receber_Novo_Detalhe::b_especieClick);
  clique(b_moeda, &TF_Titulo_Receber_Novo_Detalhe::b_moedaClick);
  clique(b_especie_cobranca, &TF_Titulo_Receber_Novo_Detalhe::b_especie_cobrancaClick);
  clique(b_banco, &TF_Titulo_Receber_Novo_Detalhe::b_bancoClick);
  clique(b_conta, &TF_Titulo_Receber_Novo_Detalhe::b_contaClick);
  clique(b_empenho, &TF_Titulo_Receber_Novo_Detalhe::b_empenhoClick);
  clique(b_objeto_custo, &TF_Titulo_Receber_Novo_Detalhe::b_objeto_custoClick);
}

// ------------------------------------------------------------------------------ people

void TF_Titulo_Receber_Novo_Detalhe::DBEdit_ClienteExit(TObject*) {
  data::TQuery& t = Titulo();
  if (!t.Active() || rtl::Trim(DBEdit_Cliente->Text()).empty() || t.State() == data::dsBrowse)
    return;
  const rtl::Variant cliente = t.FieldByName("CODIGO_CLIENTE")->Value();
  t.FieldByName("RAZAO_SOCIAL_CLIENTE")
      ->SetValue(BuscaValor("ZELTA_FIN.CLIENTE", "RAZAO_SOCIAL", "CODIGO_CLIENTE", cliente));
  ExigeEntidadeAtiva(BuscaValor("ZELTA_FIN.CLIENTE", "ID_ENTIDADE", "CODIGO_CLIENTE", cliente),
                     DBEdit_Cliente,
                     "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro"
                     " de Entidades! ");
  const rtl::Variant cgc = BuscaValor("ZELTA_FIN.CLIENTE", "CGC", "CODIGO_CLIENTE", cliente);
  Label_CNPJ->SetCaption(Vazio(cgc) ? "" : "CNPJ: " + cgc.AsString());
  if (Numero(t.FieldByName("CODIGO_CEDENTE")->Value()) == 0) {
    t.FieldByName("CODIGO_CEDENTE")->SetValue(cliente);
    DBEdit_CedenteExit(nullptr);
  }
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit_CedenteExit(TObject*) {
  data::TQuery& t = Titulo();
  if (!Editando() || t.FieldByName("CODIGO_CEDENTE")->IsNull()) return;
  const rtl::Variant cedente = t.FieldByName("CODIGO_CEDENTE")->Value();
  t.FieldByName("RAZAO_SOCIAL_CEDENTE")
      ->SetValue(BuscaValor("ZELTA_FIN.CLIENTE", "RAZAO_SOCIAL", "CODIGO_CLIENTE", cedente));
  ExigeEntidadeAtiva(BuscaValor("ZELTA_FIN.CLIENTE", "ID_ENTIDADE", "CODIGO_CLIENTE", cedente),
                     DBEdit_Cedente,
                     "Atenção! Esse Cedente encontra-se inativado no Sistema. Verificar o Cadastro"
                     " de Entidades! ");
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit_EmitenteExit(TObject*) {
  data::TQuery& t = Titulo();
  if (!Editando() || t.FieldByName("CODIGO_CLIENTE_EMITENTE")->IsNull()) return;
  const rtl::Variant emitente = t.FieldByName("CODIGO_CLIENTE_EMITENTE")->Value();
  const rtl::Variant nome =
      BuscaValor("ZELTA_FIN.CLIENTE", "RAZAO_SOCIAL", "CODIGO_CLIENTE", emitente);
  t.FieldByName("EMITENTE")->SetValue(nome);
  if (nome.IsNull()) return;
  ExigeEntidadeAtiva(BuscaValor("ZELTA_FIN.CLIENTE", "ID_ENTIDADE", "CODIGO_CLIENTE", emitente),
                     DBEdit_Emitente,
                     "Atenção! Esse Emitente encontra-se inativado no Sistema. Verificar o"
                     " Cadastro de Entidades! ");
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit_AgenteExit(TObject*) {
  data::TQuery& t = Titulo();
  if (!Editando() || t.FieldByName("CODIGO_REPRESENTANTE")->IsNull()) return;
  const rtl::Variant agente = t.FieldByName("CODIGO_REPRESENTANTE")->Value();
  const rtl::Variant nome =
      BuscaValor("ZELTA_FIN.REPRESENTANTE", "RAZAO_SOCIAL", "CODIGO_REPRESENTANTE", agente);
  t.FieldByName("RAZAO_SOCIAL_REPRESENTANTE")->SetValue(nome);
  if (nome.IsNull()) return;
  ExigeEntidadeAtiva(
      BuscaValor("ZELTA_FIN.REPRESENTANTE", "ID_ENTIDADE", "CODIGO_REPRESENTANTE", agente),
      DBEdit_Agente,
      "Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de"
      " Entidades! ");
}

void TF_Titulo_Receber_Novo_Detalhe::b_clienteClick(TObject*) {
  const rtl::Variant v = Pesquisa(this, kSqlCliente, 2, true);
  if (v.IsNull() || !Titulo().Editing()) return;
  Titulo().FieldByName("CODIGO_CLIENTE")->SetValue(v);
  DBEdit_ClienteExit(nullptr);
}

void TF_Titulo_Receber_Novo_Detalhe::b_cedenteClick(TObject*) {
  const rtl::Variant v = Pesquisa(this, kSqlCliente, 2, true);
  if (v.IsNull() || !Titulo().Editing()) return;
  Titulo().FieldByName("CODIGO_CEDENTE")->SetValue(v);
  DBEdit_CedenteExit(nullptr);
}

void TF_Titulo_Receber_Novo_Detalhe::b_emitenteClick(TObject*) {
  const rtl::Variant v = Pesquisa(this,
                                  "SELECT C.RAZAO_SOCIAL \"Razão Social\", C.CODIGO_CLIENTE"
                                  " \"Código\"\n  FROM ZELTA_FIN.CLIENTE C\n"
                                  " WHERE C.ID_ENTIDADE IS NOT NULL AND C.RAZAO_SOCIAL LIKE"
                                  " :wordsearch ORDER BY C.RAZAO_SOCIAL",
                                  2, true);
  if (v.IsNull() || !Titulo().Editing()) return;
  Titulo().FieldByName("CODIGO_CLIENTE_EMITENTE")->SetValue(v);
  DBEdit_EmitenteExit(nullptr);
}

void TF_Titulo_Receber_Novo_Detalhe::b_agenteClick(TObject*) {
  std::string sql =
      "SELECT R.RAZAO_SOCIAL \"Razão Social\", R.CODIGO_REPRESENTANTE \"Código\"\n"
      "  FROM ZELTA_FIN.REPRESENTANTE R\n"
      " WHERE R.ID_ENTIDADE IS NOT NULL AND R.RAZAO_SOCIAL LIKE :wordsearch";
  const bool filtra = ConfiguracaoNumero("FILTRA_AGENTE_TITULO_RECEBER") == 1;
  if (filtra)
    sql +=
        "\n   AND R.CODIGO_REPRESENTANTE IN (SELECT CR.CODIGO_REPRESENTANTE"
        " FROM ZELTA_FIN.CLIENTE_REPRESENTANTE CR WHERE CR.CODIGO_CLIENTE = :CLIENTE)";
  sql += "\n ORDER BY R.RAZAO_SOCIAL";
  const rtl::Variant v =
      filtra ? Pesquisa(this, sql, 2, true,
                        {{"CLIENTE", Titulo().FieldByName("CODIGO_CLIENTE")->Value()}})
             : Pesquisa(this, sql, 2, true);
  if (v.IsNull() || !Titulo().Editing()) return;
  Titulo().FieldByName("CODIGO_REPRESENTANTE")->SetValue(v);
  DBEdit_AgenteExit(nullptr);
}

// ------------------------------------------------------------------------------ companies, species

namespace {
const char* const kSqlEmpresa =
    "SELECT E.RAZAO_SOCIAL \"Empresa\", E.CODIGO_EMPRESA \"Código\"\n"
    "  FROM ZELTA_FIS.EMPRESA E\n"
    " WHERE ZELTA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1 AND E.RAZAO_SOCIAL LIKE :wordsearch\n"
    " ORDER BY E.RAZAO_SOCIAL";
}  // namespace

void TF_Titulo_Receber_Novo_Detalhe::DBEdit_EmpresaExit(TObject*) {
  data::TQuery& t = Titulo();
  if (!t.Active()) return;
  const rtl::Variant empresa = t.FieldByName("CODIGO_EMPRESA")->Value();
  if (Editando())
    t.FieldByName("RAZAO_SOCIAL_EMPRESA")
        ->SetValue(BuscaValor("ZELTA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", empresa));
  Q_ParametroConsulta->Close();
  Q_ParametroConsulta->ParamByName("codigo_empresa")->SetValue(empresa);
  Q_ParametroConsulta->Open();
  const bool obrigatorio =
      !Q_ParametroConsulta->IsEmpty() &&
      Numero(Q_ParametroConsulta->FieldByName("OBRIGATORIO_OBJETO_CUSTO")->Value()) == 1;
  if (obrigatorio)
    for (TControl* c : std::initializer_list<TControl*>{DBEdit_ObjetoCusto, Label_ObjetoCusto,
                                                        b_objeto_custo, DBText_ObjetoCusto})
      c->SetVisible(true);
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit11Exit(TObject*) {
  data::TQuery& t = Titulo();
  if (!Editando()) return;
  t.FieldByName("RAZAO_SOCIAL_EMPRESA_ORIGEM")
      ->SetValue(BuscaValor("ZELTA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA",
                            t.FieldByName("CODIGO_EMPRESA_LOCAL")->Value()));
}

void TF_Titulo_Receber_Novo_Detalhe::b_empresaClick(TObject*) {
  const rtl::Variant v = Pesquisa(this, kSqlEmpresa, 2, true);
  if (v.IsNull() || !Titulo().Editing()) return;
  Titulo().FieldByName("CODIGO_EMPRESA")->SetValue(v);
  DBEdit_EmpresaExit(nullptr);
}

void TF_Titulo_Receber_Novo_Detalhe::b_empresa_localClick(TObject*) {
  const rtl::Variant v = Pesquisa(this, kSqlEmpresa, 2, true);
  if (v.IsNull() || !Titulo().Editing()) return;
  Titulo().FieldByName("CODIGO_EMPRESA_LOCAL")->SetValue(v);
  DBEdit11Exit(nullptr);
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit_EspecieExit(TObject*) {
  data::TQuery& t = Titulo();
  if (!Editando()) return;
  t.FieldByName("DESCRICAO_ESPECIE_TITULO")
      ->SetValue(BuscaValor("ZELTA_FIN.ESPECIE_TITULO", "DESCRICAO", "CODIGO_ESPECIE",
                            t.FieldByName("CODIGO_ESPECIE")->Value()));
}

void TF_Titulo_Receber_Novo_Detalhe::b_especieClick(TObject*) {
  const rtl::Variant v = Pesquisa(this,
                                  "SELECT DESCRICAO \"Descrição\", CODIGO_ESPECIE \"Código\""
                                  " FROM ZELTA_FIN.ESPECIE_TITULO ORDER BY DESCRICAO",
                                  2, false);
  if (v.IsNull() || !Titulo().Editing()) return;
  Titulo().FieldByName("CODIGO_ESPECIE")->SetValue(v);
  DBEdit_EspecieExit(nullptr);
}

// ------------------------------------------------------------------------------ currency, value

void TF_Titulo_Receber_Novo_Detalhe::MostraCifra() {
  const rtl::Variant nacional = LeConfiguracao("MOEDA_NACIONAL");
  const rtl::Variant moeda =
      Titulo().Active() ? Titulo().FieldByName("CODIGO_INDICE")->Value() : rtl::Variant();
  const bool estrangeira =
      !moeda.IsNull() && (nacional.IsNull() || moeda.AsFloat() != nacional.AsFloat());
  for (TLabel* l : Labels_Cifra) l->SetVisible(estrangeira);
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit_MoedaExit(TObject*) {
  MostraCifra();
  data::TQuery& t = Titulo();
  if (!t.Active()) return;
  const rtl::Variant moeda = t.FieldByName("CODIGO_INDICE")->Value();
  if (Editando()) {
    t.FieldByName("DESCRICAO_INDICE")
        ->SetValue(BuscaValor("ZELTA_FIN.INDICE", "DESCRICAO", "CODIGO_INDICE", moeda));
    const rtl::Variant nacional = LeConfiguracao("MOEDA_NACIONAL");
    const bool estrangeira =
        !moeda.IsNull() && (nacional.IsNull() || moeda.AsFloat() != nacional.AsFloat());
    if (estrangeira) {
      t.FieldByName("COTACAO_DIA")
          ->SetValue(Escalar("SELECT TO_CHAR(TRUNC(SYSDATE), 'DD/MM/YYYY') || ' - R$ ' ||"
                             " TO_CHAR(ZELTA_FIN.VALOR_INDICE(:codigo_indice, TRUNC(SYSDATE)),"
                             " 'FM9999D00000') FROM DUAL",
                             {{"codigo_indice", moeda}}));
    }
    Panel_Cotacao->SetVisible(estrangeira);
  }
  const std::string formato = t.FieldByName("VALOR")->DisplayFormat();
  for (const char* c : {"MULTA", "VALOR_ATUALIZADO", "VALOR_CONVERTIDO", "VALOR_ABERTO",
                        "DESPESAS", "ABATIMENTO"})
    if (data::TField* f = t.FindField(c)) f->SetDisplayFormat(formato);
}

void TF_Titulo_Receber_Novo_Detalhe::b_moedaClick(TObject*) {
  const rtl::Variant v = Pesquisa(this,
                                  "SELECT DESCRICAO \"Descricao\", CODIGO_INDICE \"Código\""
                                  " FROM ZELTA_FIN.INDICE ORDER BY DESCRICAO",
                                  2, false);
  if (v.IsNull() || !Titulo().Editing()) return;
  Titulo().FieldByName("CODIGO_INDICE")->SetValue(v);
  DBEdit_MoedaExit(nullptr);
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit_ValorExit(TObject*) {
  data::TQuery& t = Titulo();
  if (!t.Active()) return;
  auto campo = [&t](const char* nome) { return t.FieldByName(nome); };
  const double valor = Numero(campo("VALOR")->Value());
  if (t.State() == data::dsInsert) {
    Q_Cotacao->Close();
    Q_Cotacao->ParamByName("HOJE")->SetValue(campo("DATA_EMISSAO")->Value());
    Q_Cotacao->ParamByName("INDICE")->SetValue(campo("CODIGO_INDICE")->Value());
    Q_Cotacao->Open();
    const rtl::Variant emissao = Q_Cotacao->FieldByName("INDICE_EMISSAO")->Value();
    const rtl::Variant faturamento = campo("VALOR_CAMBIO_FATURAMENTO")->Value();
    const rtl::Variant cambio =
        campo("ORIGEM")->AsString() == "F" && !faturamento.IsNull() ? faturamento : emissao;
    const rtl::Variant hoje =
        Numero(emissao) == 0 ? Q_Cotacao->FieldByName("INDICE_ONTEM")->Value() : emissao;
    const rtl::Variant cotacao = Q_Cotacao->FieldByName("COTACAO")->Value();
    const double fator = cotacao.IsNull() ? 1.0 : cotacao.AsFloat();
    if (Numero(campo("CODIGO_INDICE")->Value()) != 1) {
      campo("VALOR_ABERTO")->SetAsFloat(valor * fator);
      campo("VALOR_TOTAL_CONVERTIDO")->SetAsFloat(valor);
    }
    campo("VALOR_CONVERTIDO")->SetAsFloat(valor * fator);
    campo("VALOR_ATUALIZADO")->SetAsFloat(valor * fator);
    campo("VALOR_CAMBIO")->SetValue(cambio);
    campo("COTACAO_HOJE")->SetValue(hoje);
  }
  MostraCifra();
  if (AdrockDBRadioGroup1->ItemIndex() != 0 || !t.Editing()) return;
  // The two settings work in opposite senses: "METODO_C" keeps the species' interest rate as it
  // is but turns its fine rate into an amount.
  if (mora != 0) {
    campo("MORA_DIARIA")
        ->SetAsFloat(ConfiguracaoTexto("CALCULO_MORA") == "METODO_C" ? mora : valor * mora / 100);
    SomenteLeitura(DBEdit_Mora, true);
  } else {
    SomenteLeitura(DBEdit_Mora, false);
  }
  if (multa != 0) {
    campo("MULTA")->SetAsFloat(ConfiguracaoTexto("CALCULO_MULTA") == "METODO_C"
                                   ? valor * multa / 100
                                   : multa);
    SomenteLeitura(DBEdit_Multa, true);
  } else {
    SomenteLeitura(DBEdit_Multa, false);
  }
}

// ------------------------------------------------------------------------------ discount

void TF_Titulo_Receber_Novo_Detalhe::DBEdit_DescontoEnter(TObject*) {
  DBEdit_DataDesconto->SetReadOnly(false);
  DBEdit_DataDesconto->SetColor(clWindow);
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit_DescontoExit(TObject*) {
  data::TQuery& t = Titulo();
  if (Editando() && t.FieldByName("DESCONTO")->IsNull()) t.FieldByName("DESCONTO")->SetAsFloat(0);
  RegraDataDesconto();
}

void TF_Titulo_Receber_Novo_Detalhe::RegraDataDesconto() {
  data::TQuery& t = Titulo();
  if (!DBEdit_Desconto->Enabled()) {
    DBEdit_DataDesconto->SetReadOnly(true);
    return;
  }
  const bool comDesconto = t.Active() && Numero(t.FieldByName("DESCONTO")->Value()) != 0;
  if (comDesconto) return;
  if (Editando() && !t.FieldByName("DATA_DESCONTO")->IsNull())
    t.FieldByName("DATA_DESCONTO")->Clear();
  DBEdit_DataDesconto->SetReadOnly(true);
  DBEdit_DataDesconto->SetColor(clMenu);
}

// ------------------------------------------------------------------------------ collection species

void TF_Titulo_Receber_Novo_Detalhe::DBEdit_EspecieCobrancaExit(TObject*) {
  data::TQuery& t = Titulo();
  if (!Editando()) return;
  auto campo = [&t](const char* nome) { return t.FieldByName(nome); };
  const rtl::Variant especie = campo("ID_ESPECIE_COBRANCA")->Value();
  campo("DESCRICAO_ESPECIE_COBRANCA")
      ->SetValue(Vazio(especie) ? rtl::Variant(std::string("< Todos >"))
                                : BuscaValor("ZELTA_FIN.ESPECIE_COBRANCA", "DESCRICAO",
                                             "ID_ESPECIE_COBRANCA", especie));
  auto livres = [&] {
    DBEdit_Banco->SetEnabled(true);
    b_banco->SetEnabled(true);
    SomenteLeitura(DBEdit_Multa, false);
    SomenteLeitura(DBEdit_Mora, false);
  };
  if (AdrockDBRadioGroup1->ItemIndex() != 0) {
    livres();
  } else {
    data::TQuery q(&Database1());
    q.SetSQLText(
        "SELECT TIPO, CODIGO_BANCO, PERCENTUAL_MORA_DIARIA, MULTA FROM ZELTA_FIN.ESPECIE_COBRANCA"
        " WHERE ID_ESPECIE_COBRANCA = :ID");
    q.ParamByName("ID")->SetValue(especie);
    q.Open();
    for (const char* c : {"SEQUENCIAL_CONTA_CORRENTE", "NUMERO_CONTA", "NOME_CONTA_CORRENTE"})
      campo(c)->Clear();
    if (q.Eof() || q.FieldByName("TIPO")->AsString() != "CO") {
      livres();
      mora = multa = 0;
    } else {
      campo("CODIGO_BANCO")->SetValue(q.FieldByName("CODIGO_BANCO")->Value());
      DBEdit_BancoExit(nullptr);
      DBEdit_BancoEnter(nullptr);
      DBEdit_Banco->SetEnabled(false);
      b_banco->SetEnabled(false);
      mora = Numero(q.FieldByName("PERCENTUAL_MORA_DIARIA")->Value());
      multa = Numero(q.FieldByName("MULTA")->Value());
    }
  }
  PageControl1Change(PageControl1);
}

void TF_Titulo_Receber_Novo_Detalhe::b_especie_cobrancaClick(TObject*) {
  const rtl::Variant v = Pesquisa(this,
                                  "SELECT ID_ESPECIE_COBRANCA \"Código\", DESCRICAO \"Descrição\""
                                  " FROM ZELTA_FIN.ESPECIE_COBRANCA\n"
                                  " WHERE DESCRICAO LIKE :wordsearch ORDER BY DESCRICAO",
                                  1, true);
  if (v.IsNull() || !Titulo().Editing()) return;
  Titulo().FieldByName("ID_ESPECIE_COBRANCA")->SetValue(v);
  DBEdit_EspecieCobrancaExit(nullptr);
}

// ------------------------------------------------------------------------------ bank and account

void TF_Titulo_Receber_Novo_Detalhe::DBEdit_BancoEnter(TObject*) {
  const rtl::Variant b = Titulo().Active() ? Titulo().FieldByName("CODIGO_BANCO")->Value()
                                           : rtl::Variant();
  OldCodBanco = Numero(b);
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit_BancoExit(TObject*) {
  data::TQuery& t = Titulo();
  if (!t.Active()) return;
  const rtl::Variant banco = t.FieldByName("CODIGO_BANCO")->Value();
  NewCodBanco = Numero(banco);
  if (!Editando() || banco.IsNull()) return;
  t.FieldByName("NOME_BANCO")
      ->SetValue(BuscaValor("ZELTA_FIN.BANCO", "NOME", "CODIGO_BANCO", banco));
  if (ConfiguracaoNumero("CONTA_CORRENTE_TITULO_RECEBER") != 1 || NewCodBanco == OldCodBanco)
    return;
  std::string sql =
      "SELECT C.SEQUENCIAL_CONTA_CORRENTE, C.NUMERO_CONTA FROM ZELTA_FIN.CONTA_CORRENTE C,"
      " ZELTA_FIN.BANCO B WHERE C.SEQUENCIAL_CONTA_CORRENTE = B.SEQUENCIAL_CONTA_CORRENTE"
      " AND B.CODIGO_BANCO = :CODIGO_BANCO";
  if (nUtilizaEmpresaLocal == 1) sql += kContaDaEmpresa;
  data::TQuery q(&Database1());
  q.SetSQLText(sql);
  q.ParamByName("CODIGO_BANCO")->SetValue(banco);
  if (nUtilizaEmpresaLocal == 1)
    q.ParamByName("EMPRESA")->SetValue(t.FieldByName("CODIGO_EMPRESA")->Value());
  q.Open();
  if (q.Eof() || Vazio(q.FieldByName("NUMERO_CONTA")->Value())) return;
  t.FieldByName("SEQUENCIAL_CONTA_CORRENTE")
      ->SetValue(q.FieldByName("SEQUENCIAL_CONTA_CORRENTE")->Value());
  t.FieldByName("NUMERO_CONTA")->SetValue(q.FieldByName("NUMERO_CONTA")->Value());
}

void TF_Titulo_Receber_Novo_Detalhe::b_bancoClick(TObject*) {
  const rtl::Variant v = Pesquisa(this,
                                  "SELECT NOME \"Nome\", CODIGO_BANCO \"Código\""
                                  " FROM ZELTA_FIN.BANCO WHERE NOME LIKE :wordsearch"
                                  " ORDER BY NOME",
                                  2, true);
  if (v.IsNull() || !Titulo().Editing()) return;
  DBEdit_BancoEnter(nullptr);
  Titulo().FieldByName("CODIGO_BANCO")->SetValue(v);
  DBEdit_BancoExit(nullptr);
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit_ContaChange(TObject*) {
  if (Editando()) PesquisarConta = true;
}

rtl::Variant TF_Titulo_Receber_Novo_Detalhe::pesquisaContaCorrente(int colunaRetorno) {
  data::TQuery& t = Titulo();
  std::string sql =
      "SELECT C.NUMERO_CONTA \"Conta\", C.NOME \"Nome\", B.NOME \"Banco\", A.NOME \"Agência\","
      " C.SEQUENCIAL_CONTA_CORRENTE \"ID\"\n"
      "  FROM ZELTA_FIN.CONTA_CORRENTE C, ZELTA_FIN.AGENCIA A, ZELTA_FIN.BANCO B\n"
      " WHERE A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA AND B.CODIGO_BANCO = A.CODIGO_BANCO\n"
      "   AND B.CODIGO_BANCO = :BANCO AND C.NOME LIKE :WORDSEARCH";
  if (nUtilizaEmpresaLocal == 1) sql += kContaDaEmpresa;
  sql += "\n ORDER BY C.NUMERO_CONTA";
  if (nUtilizaEmpresaLocal == 1)
    return Pesquisa(this, sql, colunaRetorno, true,
                    {{"BANCO", t.FieldByName("CODIGO_BANCO")->Value()},
                     {"EMPRESA", t.FieldByName("CODIGO_EMPRESA_LOCAL")->Value()}});
  return Pesquisa(this, sql, colunaRetorno, true,
                  {{"BANCO", t.FieldByName("CODIGO_BANCO")->Value()}});
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit_ContaExit(TObject*) {
  if (!PesquisarConta) return;
  PesquisarConta = false;
  data::TQuery& t = Titulo();
  if (!Editando()) return;
  auto campo = [&t](const char* nome) { return t.FieldByName(nome); };
  auto limpa = [&] {
    for (const char* c : {"SEQUENCIAL_CONTA_CORRENTE", "NUMERO_CONTA", "NOME_CONTA_CORRENTE"})
      campo(c)->Clear();
  };
  try {
    const rtl::Variant numero = campo("NUMERO_CONTA")->Value();
    if (Vazio(numero)) {
      campo("SEQUENCIAL_CONTA_CORRENTE")->Clear();
      campo("NOME_CONTA_CORRENTE")->Clear();
      return;
    }
    std::string sql =
        "SELECT COUNT(*) FROM ZELTA_FIN.CONTA_CORRENTE C, ZELTA_FIN.AGENCIA A"
        " WHERE A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA AND A.CODIGO_BANCO = :BANCO"
        " AND C.NUMERO_CONTA IN (:CONTA)";
    if (nUtilizaEmpresaLocal == 1) sql += kContaDaEmpresa;
    data::TQuery q(&Database1());
    q.SetSQLText(sql);
    q.ParamByName("BANCO")->SetValue(campo("CODIGO_BANCO")->Value());
    q.ParamByName("CONTA")->SetValue(rtl::Variant(numero.AsString()));
    if (nUtilizaEmpresaLocal == 1)
      q.ParamByName("EMPRESA")->SetValue(campo("CODIGO_EMPRESA")->Value());
    q.Open();
    if (Numero(q.Fields()[0]->Value()) < 2) {
      campo("SEQUENCIAL_CONTA_CORRENTE")
          ->SetValue(BuscaValor("ZELTA_FIN.CONTA_CORRENTE", "SEQUENCIAL_CONTA_CORRENTE",
                                "NUMERO_CONTA", numero));
      campo("NOME_CONTA_CORRENTE")
          ->SetValue(BuscaValor("ZELTA_FIN.CONTA_CORRENTE", "NOME", "NUMERO_CONTA", numero));
      return;
    }
    MessageDlg(
        "Existem várias contas correntes com o número informado..\r Informe a conta corrente"
        " desejada na pesquisa a seguir!",
        mtWarning, {mbOK});
    const rtl::Variant escolhida = pesquisaContaCorrente(5);
    if (escolhida.IsNull()) {
      campo("NUMERO_CONTA")->Clear();
      campo("NOME_CONTA_CORRENTE")->Clear();
      campo("SEQUENCIAL_CONTA_CORRENTE")->Clear();
    } else {
      campo("SEQUENCIAL_CONTA_CORRENTE")->SetValue(escolhida);
      campo("NOME_CONTA_CORRENTE")
          ->SetValue(BuscaValor("ZELTA_FIN.CONTA_CORRENTE", "NOME", "SEQUENCIAL_CONTA_CORRENTE",
                                escolhida));
    }
    PesquisarConta = false;
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const std::exception&) {
    limpa();
  }
}

void TF_Titulo_Receber_Novo_Detalhe::b_contaClick(TObject*) {
  const rtl::Variant v = pesquisaContaCorrente(5);
  if (v.IsNull() || !Editando()) return;
  data::TQuery& t = Titulo();
  t.FieldByName("SEQUENCIAL_CONTA_CORRENTE")->SetValue(v);
  t.FieldByName("NUMERO_CONTA")
      ->SetValue(BuscaValor("ZELTA_FIN.CONTA_CORRENTE", "NUMERO_CONTA",
                            "SEQUENCIAL_CONTA_CORRENTE", v));
  t.FieldByName("NOME_CONTA_CORRENTE")
      ->SetValue(BuscaValor("ZELTA_FIN.CONTA_CORRENTE", "NOME", "SEQUENCIAL_CONTA_CORRENTE", v));
  PesquisarConta = false;
}

bool TF_Titulo_Receber_Novo_Detalhe::BuscarDadosConta(const rtl::Variant& conta) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT C.NOME, B.CODIGO_BANCO, B.NOME NOME_BANCO, A.NUMERO_AGENCIA, A.NOME NOME_AGENCIA"
      " FROM ZELTA_FIN.CONTA_CORRENTE C, ZELTA_FIN.AGENCIA A, ZELTA_FIN.BANCO B"
      " WHERE A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA AND B.CODIGO_BANCO = A.CODIGO_BANCO"
      " AND C.SEQUENCIAL_CONTA_CORRENTE = :CONTA");
  q.ParamByName("CONTA")->SetValue(conta);
  q.Open();
  if (q.Eof()) return false;
  Titulo().FieldByName("NOME_CONTA_CORRENTE")->SetValue(q.FieldByName("NOME")->Value());
  return true;
}

void TF_Titulo_Receber_Novo_Detalhe::ValidaContaCorrente() {
  data::TQuery& t = Titulo();
  auto campo = [&t](const char* nome) { return t.FieldByName(nome); };
  new_banco = campo("CODIGO_BANCO")->Value();
  new_conta = campo("SEQUENCIAL_CONTA_CORRENTE")->Value();
  auto igual = [](const rtl::Variant& a, const rtl::Variant& b) {
    return a.IsNull() == b.IsNull() && (a.IsNull() || a.AsFloat() == b.AsFloat());
  };
  auto recusa = [&](const char* mensagem, TMsgDlgType tipo) {
    PesquisarConta = true;
    campo("SEQUENCIAL_CONTA_CORRENTE")->Clear();
    campo("NOME_CONTA_CORRENTE")->Clear();
    Recusa(DBEdit_Conta, mensagem, tipo);
  };
  const bool mudou = !igual(new_conta, old_conta) || !igual(new_banco, old_banco);
  if (campo("DATA_BAIXA")->IsNull()) {
    if (!Vazio(campo("NUMERO_CONTA")->Value()) && mudou) {
      data::TQuery q(&Database1());
      q.SetSQLText(
          "SELECT C.NOME, C.CODIGO_EMPRESA,"
          " B.BANCO_CORRESPONDENTE correspondente,\n"
          "       C.SEQ_CONTA_CORRESPONDENTE, CR.NUMERO_CONTA nro_correspondente,\n"
          "       AR.CODIGO_BANCO banco_correspondente\n"
          "  FROM ZELTA_FIN.CONTA_CORRENTE C\n"
          "  JOIN ZELTA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA\n"
          "  JOIN ZELTA_FIN.BANCO B ON B.CODIGO_BANCO = A.CODIGO_BANCO\n"
          "  LEFT JOIN ZELTA_FIN.CONTA_CORRENTE CR\n"
          "    ON CR.SEQUENCIAL_CONTA_CORRENTE = C.SEQ_CONTA_CORRESPONDENTE\n"
          "  LEFT JOIN ZELTA_FIN.AGENCIA AR ON AR.SEQUENCIAL_AGENCIA = CR.SEQUENCIAL_AGENCIA\n"
          " WHERE C.SEQUENCIAL_CONTA_CORRENTE = :CONTA AND A.CODIGO_BANCO = :BANCO");
      q.ParamByName("CONTA")->SetValue(new_conta);
      q.ParamByName("BANCO")->SetValue(new_banco);
      q.Open();
      if (q.Eof())
        recusa("Conta corrente inválida ou não pertence ao banco informado!", mtError);
      if (nUtilizaEmpresaLocal == 1 &&
          !igual(q.FieldByName("CODIGO_EMPRESA")->Value(), campo("CODIGO_EMPRESA_LOCAL")->Value()))
        recusa("A Conta Corrente informada pertence a outra empresa. Por favor verifique!",
               mtError);
      campo("NOME_CONTA_CORRENTE")->SetValue(q.FieldByName("NOME")->Value());
      const rtl::Variant correspondente = q.FieldByName("SEQ_CONTA_CORRESPONDENTE")->Value();
      if (Numero(q.FieldByName("correspondente")->Value()) == 1 && Numero(correspondente) != 0) {
        // Collected through the correspondent bank: the title goes to its account and keeps
        // its own account as the correspondent one.
        const rtl::Variant numeroOriginal = campo("NUMERO_CONTA")->Value();
        const rtl::Variant nroCorrespondente = q.FieldByName("nro_correspondente")->Value();
        campo("SEQUENCIAL_CONTA_CORRENTE")->SetValue(correspondente);
        campo("CODIGO_BANCO")->SetValue(q.FieldByName("banco_correspondente")->Value());
        campo("NUMERO_CONTA")->SetValue(nroCorrespondente);
        campo("NOME_CONTA_CORRENTE")
            ->SetValue(BuscaValor("ZELTA_FIN.CONTA_CORRENTE", "NOME", "NUMERO_CONTA",
                                  nroCorrespondente));
        campo("NOME_CONTA_CORRES")
            ->SetValue(
                BuscaValor("ZELTA_FIN.CONTA_CORRENTE", "NOME", "NUMERO_CONTA", numeroOriginal));
        campo("NOME_BANCO_CORRESPONDENTE")
            ->SetValue(BuscaValor("ZELTA_FIN.BANCO", "NOME", "CODIGO_BANCO", new_banco));
        campo("SEQ_CONTA_CORRESPONDENTE")->SetValue(new_conta);
        campo("BANCO_CORRESPONDENTE")->SetValue(new_banco);
        campo("NUMERO_CONTA_CORRES")->SetValue(numeroOriginal);
      } else {
        campo("SEQ_CONTA_CORRESPONDENTE")->Clear();
        campo("BANCO_CORRESPONDENTE")->Clear();
      }
    } else if (!igual(new_conta, old_conta) && !campo("BANCO_CORRESPONDENTE")->IsNull() &&
               !new_conta.IsNull()) {
      const rtl::Variant ativa =
          BuscaValor("ZELTA_FIN.CONTA_CORRENTE", "ATIVA", "SEQUENCIAL_CONTA_CORRENTE", new_conta);
      // An account out of use takes no titles, as the receipts refuse it.
      if (!ativa.IsNull() && ativa.AsString() != "S") recusa("Número da conta inválido! Verifique!", mtWarning);
    }
  }
  if (Vazio(campo("NUMERO_CONTA")->Value())) {
    for (const char* c : {"SEQUENCIAL_CONTA_CORRENTE", "NOME_CONTA_CORRENTE", "NOME_CONTA_CORRES",
                          "NOME_BANCO_CORRESPONDENTE", "SEQ_CONTA_CORRESPONDENTE",
                          "BANCO_CORRESPONDENTE", "NUMERO_CONTA_CORRES"})
      campo(c)->Clear();
  }
  old_banco = campo("CODIGO_BANCO")->Value();
  old_conta = campo("SEQUENCIAL_CONTA_CORRENTE")->Value();
}

// ------------------------------------------------------------------------------ ledger, cost object

void TF_Titulo_Receber_Novo_Detalhe::DBEdit_EmpenhoExit(TObject*) {
  data::TQuery& t = Titulo();
  if (!Editando() || t.FieldByName("CODIGO_EMPENHO")->IsNull()) return;
  const rtl::Variant codigo = t.FieldByName("CODIGO_EMPENHO")->Value();
  t.FieldByName("DESCRICAO_EMPENHO")
      ->SetValue(BuscaValor("ZELTA_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO", codigo));
  if (plano_contas_unificado == 1) verifica_conta_contabil(codigo);
  data::TQuery q(&Database1());
  if (plano_contas_unificado != 0) {
    q.SetSQLText(
        "SELECT ZELTA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) possui_filho,"
        " E.ATIVO, E.TIPO_EMPENHO_FINANCEIRO\n"
        "  FROM ZELTA_GER.EMPENHO E, ZELTA_FIS.CONTA_CONTABIL C\n"
        " WHERE E.CODIGO_EMPENHO = C.CONTA AND E.CODIGO_EMPENHO = :CODIGO" +
        std::string(kContaDaEmpresa));
    q.ParamByName("EMPRESA")->SetValue(t.FieldByName("CODIGO_EMPRESA")->Value());
  } else {
    q.SetSQLText(
        "SELECT E.ATIVO, E.TIPO_EMPENHO_FINANCEIRO FROM ZELTA_GER.EMPENHO E"
        " WHERE E.CODIGO_EMPENHO = :CODIGO");
  }
  q.ParamByName("CODIGO")->SetValue(codigo);
  q.Open();
  if (q.Eof()) return;
  const bool unificado = plano_contas_unificado != 0;
  if (unificado && Numero(q.FieldByName("possui_filho")->Value()) == 1)
    Recusa(DBEdit_Empenho,
           "Não pode haver lançamentos para conta " + codigo.AsString() +
               " porque ela não é do Ultimo Nível",
           mtWarning);
  if (Numero(q.FieldByName("ATIVO")->Value()) == 0)
    Recusa(DBEdit_Empenho, unificado ? "Conta Contábil Desativada!!" : "Empenho Desativado!!",
           mtWarning);
  if (Numero(q.FieldByName("TIPO_EMPENHO_FINANCEIRO")->Value()) == 0)
    Recusa(DBEdit_Empenho,
           unificado ? "Conta Contábil não ativada para Financeiro!!"
                     : "Empenho não ativado para Financeiro!!",
           mtWarning);
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit_ObjetoCustoExit(TObject*) {
  data::TQuery& t = Titulo();
  if (!Editando() || t.FieldByName("CODIGO_OBJETO_CUSTO")->IsNull()) return;
  const rtl::Variant codigo = t.FieldByName("CODIGO_OBJETO_CUSTO")->Value();
  t.FieldByName("DESCRICAO_OBJETO_CUSTO")
      ->SetValue(BuscaValor("ZELTA_GER.OBJETO_CUSTO", "DESCRICAO", "CODIGO_OBJETO_CUSTO", codigo));
  const rtl::Variant ativo =
      BuscaValor("ZELTA_GER.OBJETO_CUSTO", "ATIVO", "CODIGO_OBJETO_CUSTO", codigo);
  if (!ativo.IsNull() && ativo.AsFloat() == 0)
    Recusa(DBEdit_ObjetoCusto, "Objeto de Custo Desativado!!", mtWarning);
}

void TF_Titulo_Receber_Novo_Detalhe::verifica_conta_contabil(const rtl::Variant& codigoEmpenho) {
  data::TQuery& t = Titulo();
  Q_ContaContabilConsulta->Close();
  Q_ContaContabilConsulta->ParamByName("CODIGO_EMPENHO")->SetValue(codigoEmpenho);
  Q_ContaContabilConsulta->ParamByName("EMPRESA")->SetValue(t.FieldByName("CODIGO_EMPRESA")->Value());
  Q_ContaContabilConsulta->Open();
  if (!t.Editing()) t.Edit();
  const bool achou = !Q_ContaContabilConsulta->IsEmpty();
  const double centro =
      achou ? Numero(Q_ContaContabilConsulta->FieldByName("possui_centro_custo")->Value()) : 0;
  const double objetos =
      achou ? Numero(Q_ContaContabilConsulta->FieldByName("possui_objeto_custo")->Value()) : 0;
  if (centro == 1 && objetos == 1) {
    t.FieldByName("CODIGO_OBJETO_CUSTO")
        ->SetValue(Q_ContaContabilConsulta->FieldByName("codigo_objeto_custo")->Value());
    t.FieldByName("DESCRICAO_OBJETO_CUSTO")
        ->SetValue(Q_ContaContabilConsulta->FieldByName("descricao")->Value());
    b_objeto_custo->SetEnabled(false);
    SomenteLeitura(DBEdit_ObjetoCusto, true);
  } else if (centro != 0) {
    b_objeto_custo->SetEnabled(true);
    SomenteLeitura(DBEdit_ObjetoCusto, false);
  } else {
    t.FieldByName("CODIGO_OBJETO_CUSTO")->Clear();
    t.FieldByName("DESCRICAO_OBJETO_CUSTO")->Clear();
    b_objeto_custo->SetEnabled(false);
    SomenteLeitura(DBEdit_ObjetoCusto, true);
  }
}

void TF_Titulo_Receber_Novo_Detalhe::b_empenhoClick(TObject*) {
  std::string sql =
      "SELECT E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Código\"\n"
      "  FROM ZELTA_GER.EMPENHO E, ZELTA_GER.GRUPO_EMPENHO G\n"
      " WHERE G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO AND G.TIPO IN ('R', 'I')\n"
      "   AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1 AND E.DESCRICAO LIKE :wordsearch";
  rtl::Variant v;
  if (plano_contas_unificado == 1) {
    sql +=
        "\n   AND EXISTS (SELECT 1 FROM ZELTA_FIS.CONTA_CONTABIL C WHERE C.CONTA = E.CODIGO_EMPENHO"
        "\n   AND ZELTA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0" +
        std::string(kContaDaEmpresa) + ")\n ORDER BY E.CODIGO_EMPENHO";
    v = Pesquisa(this, sql, 2, true, {{"EMPRESA", Titulo().FieldByName("CODIGO_EMPRESA")->Value()}});
  } else {
    v = Pesquisa(this, sql + "\n ORDER BY E.CODIGO_EMPENHO", 2, true);
  }
  if (v.IsNull() || !Titulo().Editing()) return;
  Titulo().FieldByName("CODIGO_EMPENHO")->SetValue(v);
  DBEdit_EmpenhoExit(nullptr);
}

void TF_Titulo_Receber_Novo_Detalhe::b_objeto_custoClick(TObject*) {
  std::string sql =
      "SELECT O.DESCRICAO \"Descrição\", O.CODIGO_OBJETO_CUSTO \"Código\""
      " FROM ZELTA_GER.OBJETO_CUSTO O WHERE O.ATIVO = 1";
  data::TParams parametros;
  if (plano_contas_unificado == 1) {
    verifica_conta_contabil(Titulo().FieldByName("CODIGO_EMPENHO")->Value());
    if (!Q_ContaContabilConsulta->IsEmpty() &&
        Numero(Q_ContaContabilConsulta->FieldByName("possui_objeto_custo")->Value()) > 1) {
      sql +=
          " AND O.CODIGO_OBJETO_CUSTO IN (SELECT CO.CODIGO_OBJETO_CUSTO"
          " FROM ZELTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO WHERE CO.CODIGO_CONTA_CONTABIL = :CONTA)";
      parametros.CreateParam(data::ftFloat, "CONTA")
          ->SetValue(Q_ContaContabilConsulta->FieldByName("codigo_conta_contabil")->Value());
    }
  }
  auto* p = Create<TF_PesquisaGlobal5>(this);
  struct Libera {
    TF_PesquisaGlobal5* p;
    ~Libera() { p->Free(); }
  } libera{p};
  const rtl::Variant v = p->Open(sql, parametros, 2, 1, 3, pgWordSearch, "");
  if (v.IsNull() || !Titulo().Editing()) return;
  Titulo().FieldByName("CODIGO_OBJETO_CUSTO")->SetValue(v);
  DBEdit_ObjetoCustoExit(nullptr);
}

// ------------------------------------------------------------------------------ origin

void TF_Titulo_Receber_Novo_Detalhe::AdrockDBRadioGroup1Click(TObject*) {
  for (auto& e : extensoes_) e->AtualizaAprovacao();
  const int indice = AdrockDBRadioGroup1->ItemIndex();
  auto editavel = [this](TDBEdit* e, TSpeedButton* b, bool sim) {
    e->SetEnabled(true);
    SomenteLeitura(e, !sim);
    b->SetEnabled(sim);
  };
  for (auto [e, b] : {std::pair{DBEdit_Cliente, b_cliente}, std::pair{DBEdit_Empenho, b_empenho},
                      std::pair{DBEdit_Banco, b_banco}})
    editavel(e, b, true);
  const bool documento = indice == 2;
  if (indice == 2) {
    editavel(DBEdit_Emitente, b_emitente, true);
  } else if (indice == 1) {
    if (Editando()) Titulo().FieldByName("CODIGO_CLIENTE")->Clear();
    editavel(DBEdit_Emitente, b_emitente, true);
  } else {
    editavel(DBEdit_Emitente, b_emitente, ConfiguracaoNumero("UTILIZA_EMITENTE_TITULO") != 0);
  }
  Label_Documento->SetVisible(documento);
  DBText_Documento->SetVisible(documento);
  DBEdit_Conta->SetEnabled(DBEdit_Banco->Enabled());
  SomenteLeitura(DBEdit_Conta, DBEdit_Banco->ReadOnly());
  b_conta->SetEnabled(DBEdit_Conta->Enabled() && !DBEdit_Conta->ReadOnly());
}
