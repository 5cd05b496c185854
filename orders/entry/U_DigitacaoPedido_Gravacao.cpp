// The order row's life in the list's dataset: new and alter from the list with the rights by
// situation, the defaults of a new order, the reserved invoice number, the header rules on
// save, the after-post delivery-date check, the deletions and the audit note.
#include "frame/DataModuleLibrary.h"
#include "frame/routines/Mensagens.h"
#include "frame/routines/U_ZELTA.h"
#include "orders/entry/DireitosPedido.h"
#include "orders/entry/U_DigitacaoPedido.h"
#include "orders/entry/U_DigitacaoPedidoDetalhe.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

namespace {

rtl::Variant Valor(data::TDataSet& d, const char* campo) {
  data::TField* f = d.FindField(campo);
  return f ? f->Value() : rtl::Variant();
}
double Num(data::TDataSet& d, const char* campo) {
  rtl::Variant v = Valor(d, campo);
  return v.IsNull() ? 0.0 : v.AsFloat();
}
std::string Txt(data::TDataSet& d, const char* campo) {
  rtl::Variant v = Valor(d, campo);
  return v.IsNull() ? std::string() : v.AsString();
}
rtl::Variant Escalar(const std::string& sql, const data::TParams& params = {}) {
  data::TQuery q(&Database1());
  q.SetSQLText(sql);
  for (int i = 0; i < params.Count(); ++i)
    q.ParamByName(params.Items(i)->Name())->SetValue(params.Items(i)->Value());
  q.Open();
  return q.IsEmpty() ? rtl::Variant() : q.Fields()[0]->Value();
}

void Executa(const std::string& sql, const data::TParams& params = {}) {
  data::TQuery q(&Database1());
  q.SetSQLText(sql);
  for (int i = 0; i < params.Count(); ++i)
    if (data::TParam* p = q.Params().FindParam(params.Items(i)->Name()))
      p->SetValue(params.Items(i)->Value());
  q.ExecSQL();
}

data::TParams P(std::initializer_list<std::pair<const char*, rtl::Variant>> valores) {
  data::TParams p;
  for (auto& [nome, v] : valores) p.CreateParam(data::ftUnknown, nome)->SetValue(v);
  return p;
}

[[noreturn]] void Recusa(TTipoMensagem tipo, const std::string& texto,
                         const std::string& titulo = "") {
  MostraEPara({tipo, titulo, texto});
}

}  // namespace

// ----------------------------------------------------------------- new and alter

void TF_DigitacaoPedido::AbreDetalhe(bool paraNovo) {
  auto* detalhe = Create<TF_DigitacaoPedidoDetalhe>(this);
  Detalhe = detalhe;
  struct Libera {
    TF_DigitacaoPedido* lista;
    TF_DigitacaoPedidoDetalhe* d;
    ~Libera() {
      lista->Detalhe = nullptr;
      delete d;
    }
  } libera{this, detalhe};
  novo = paraNovo;
  altera = !paraNovo;
  detalhe->realiza_consulta = true;
  detalhe->btnHabilitaPedido->SetEnabled(false);
  if (paraNovo)
    detalhe->NovoRegistro(*MainTable);
  else
    detalhe->AlteraRegistro(*MainTable);
  rtl::Variant chave = MainTable->Active() && !MainTable->IsEmpty()
                           ? MainTable->FieldByName("SEQUENCIAL_PEDIDO")->Value()
                           : rtl::Variant();
  if (!Visible()) return;
  ChamadaTelaDetalhe = true;
  try {
    B_LocalizaClick(this);
  } catch (...) {
    ChamadaTelaDetalhe = false;
    throw;
  }
  ChamadaTelaDetalhe = false;
  if (!chave.IsNull()) MainTable->Locate("SEQUENCIAL_PEDIDO", chave);
}

void TF_DigitacaoPedido::B_NovoClick(TObject*) {
  if (!MainTable->Active()) MainTable->Open();
  AbreDetalhe(true);
}

void TF_DigitacaoPedido::B_AlteraClick(TObject*) {
  if (!MainTable->Active() || MainTable->IsEmpty()) return;
  Log = "(Alteração): Pedido: " + Txt(*MainTable, "NUMERO_PEDIDO") + " - Usuário: " +
        UsuarioAtual() + "; Data: " + rtl::FormatDateTime("dd/mm/yyyy", DataServidor()) +
        "; Cliente: " + Txt(*MainTable, "CODIGO_CLIENTE") + "-" +
        Txt(*MainTable, "NOME_FANTASIA_CLIENTE") + "; Agente: " +
        Txt(*MainTable, "CODIGO_REPRESENTANTE") + "-" +
        Txt(*MainTable, "NOME_FANTASIA_REPRESENTANTE") + "; Valor: " +
        Txt(*MainTable, "VALOR_TOTAL") + "; Cond Pagto: " +
        Txt(*MainTable, "CODIGO_CONDICAO_PAGAMENTO") + "-" +
        Txt(*MainTable, "DESCRICAO_CONDICAO_PAGAMENTO") + "; Peso: " + Txt(*MainTable, "PESO") +
        "; Qtde Itens: " + Txt(*MainTable, "QUANTIA_ITENS") +
        "; Categoria Pedido: " + Txt(*MainTable, "SEQUENCIAL_CATEGORIA_PEDIDO");
  BuscaPermissaoUsuario();
  pedidos::TSituacaoAlteracao s;
  s.condicaoPedido = Txt(*MainTable, "CONDICAO_PEDIDO");
  s.itensModoB = static_cast<int>(Num(*MainTable, "MODO_EMBARQUE"));
  s.categoriaNecessitaAprovacao = Txt(*MainTable, "CATG_NECESSITA_APROVACAO") == "S";
  s.situacao = Txt(*MainTable, "SITUACAO");
  s.situacaoPed = Txt(*MainTable, "SITUACAO_PED");
  s.alteraPedidoAprovado = Num(*Q_VerificaPermissao, "ALTERA_PEDIDO_APROVADO") == 1;
  s.alterarPedidos = Num(*Q_VerificaPermissao, "ALTERAR_PEDIDOS") == 1;
  const std::string recusa = pedidos::RecusaAlteracao(s);
  if (!recusa.empty()) {
    MessageDlg(recusa, mtWarning, {mbOK});
    B_Altera->SetEnabled(false);
    Altera1->SetEnabled(false);
    return;
  }
  AbreDetalhe(false);
}

// -------------------------------------------------------------- new-order defaults

void TF_DigitacaoPedido::MainTableAfterInsert() {
  data::TDataSet& d = *MainTable;
  TF_DigitacaoPedidoDetalhe::IndiceDolar = 0;
  Log.clear();
  rtl::Variant sq = BuscaValor("ZELTA_VEN.PARAMETROS", "SQ_PEDIDO", "CODIGO_EMPRESA",
                               rtl::Variant(EmpresaLista()));
  const std::string seq = sq.IsNull() || rtl::Trim(sq.AsString()).empty()
                              ? std::string("Zelta_Ven.SQ_Pedido")
                              : sq.AsString();
  const std::int64_t chave = ProximoSequencial(seq);
  d.FieldByName("SEQUENCIAL_PEDIDO")->SetAsInteger(chave);
  vExibirQtdeNegociadaMixProduto = false;
  vQtdeNegociadaPorItem = false;
  d.FieldByName("CODIGO_EMPRESA")->SetAsInteger(EmpresaLista());
  d.FieldByName("USUARIO_DIGITACAO")->SetAsString(UsuarioAtual());
  const std::string reg = RegVenda();
  d.FieldByName("SEQUENCIAL_REGIAO_VENDA")->SetAsInteger(std::atoll(reg.c_str()));
  if (vFiltro_digitacao_pedido == "E") {
    const std::string eqp = rtl::Trim(EqpVenda());
    if (!eqp.empty() && eqp != "0") {
      const std::string digitos = pedidos::somenteDigitos(eqp);
      if (!digitos.empty()) {
        d.FieldByName("CODIGO_EQUIPE_VENDA")->SetAsString(digitos);
        d.FieldByName("ID_EQUIPE_VENDA")
            ->SetValue(BuscaValor("ZELTA_VEN.EQUIPE_VENDA", "ID_EQUIPE_VENDA",
                                  "CODIGO_EQUIPE_VENDA", rtl::Variant(std::stod(digitos))));
        d.FieldByName("DESCRICAO_EQUIPE_VENDA")->SetAsString(lblEqpVenda->Caption());
      }
    }
  }
  d.FieldByName("MERCADO")->SetAsString("I");
  d.FieldByName("SITUACAO")->SetAsString("A");
  const rtl::TDateTime agora = DataServidor();
  const rtl::TDateTime hoje = rtl::DateOf(agora);
  d.FieldByName("DATA_CHEGADA")->SetAsDateTime(hoje);
  d.FieldByName("DATA_CRIACAO")->SetAsDateTime(agora);
  d.FieldByName("DATA_EMISSAO")->SetAsDateTime(hoje >= rtl::DateOf(Data->Date()) ? hoje
                                                                              : Data->Date());
  d.FieldByName("PERCENTUAL_FATURAMENTO")->SetAsFloat(0);
  d.FieldByName("PERCENTUAL_RECEBIMENTO")->SetAsFloat(0);
  d.FieldByName("NUMERO_PEDIDO")->SetAsString(std::to_string(chave));
  d.FieldByName("ORDEM_CARREGAMENTO")->SetAsInteger(0);
  d.FieldByName("REGIAO_VENDA")->SetAsString(lbRegiaoVenda->Caption());
  d.FieldByName("TIPO_FRETE")->SetAsString("C");
  for (const char* c : {"DESCONTO_PROMOCIONAL", "DESCONTO_ESPECIAL", "DESCONTO_DUPLICATA",
                        "PEDIDO_PLATAFORMA", "VALOR_FRETE", "DISTRIBUICAO_REDE", "FECHADO"})
    d.FieldByName(c)->SetAsInteger(0);
  d.FieldByName("SITUACAO_PED")->SetAsString("Incompleto");
  d.FieldByName("CODIGO_MODALIDADE_FRETE")->SetValue(Valor(*Q_Empresa, "CODIGO_MODALIDADE_FRETE"));
  d.FieldByName("COBRAR_FRETE_VENDA")->SetAsInteger(0);
  d.FieldByName("REENTREGA")->SetAsInteger(0);
  d.FieldByName("DESCRICAO_CARTAO_SITUACAO")->SetAsString("Aguardando geração do link.");
  d.FieldByName("SELECIONA")->SetAsInteger(0);
  // The numbering occurrence is written with the order's own save.
  ocorrenciaPendente_ = v_controla_numeracao_pedido == 1;
  verificaPedidoPedentes();
  verificaPedidoEntregaFutura();
}

void TF_DigitacaoPedido::GravaOcorrenciaNumeracao() {
  if (!ocorrenciaPendente_ || !MainTable->Active()) return;
  const rtl::Variant pedido = MainTable->FieldByName("SEQUENCIAL_PEDIDO")->Value();
  if (Escalar("SELECT COUNT(*) FROM ZELTA_VEN.OCORRENCIA_PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
              P({{"P", pedido}}))
          .AsInteger() == 0)
    Executa(
        "INSERT INTO ZELTA_VEN.OCORRENCIA_PEDIDO (ID_OCORRENCIA_PEDIDO, SEQUENCIAL_PEDIDO,"
        " CODIGO_EMPRESA, DATA_ULT_ALTERACAO, DATA_PEDIDO, STATUS_PEDIDO, STATUS_FATURAMENTO,"
        " USUARIO_ULT_ALT_PEDIDO) VALUES (ZELTA_VEN.SQ_OCORRENCIA_PEDIDO.NEXTVAL, :P, :E, SYSDATE,"
        " SYSDATE, 0, 0, USER)",
        P({{"P", pedido}, {"E", rtl::Variant(EmpresaLista())}}));
}

namespace {

// The open orders of the list company typed for the session user's own representative entity.
const char* const kPedidosDoUsuario =
    " FROM ZELTA_VEN.PEDIDO P JOIN ZELTA_FIN.REPRESENTANTE R"
    "   ON R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE"
    " JOIN ZELTA_RH.FUNCIONARIO F ON F.ID_ENTIDADE = R.ID_ENTIDADE AND F.USERNAME = USER"
    " WHERE P.CODIGO_EMPRESA = :E AND P.SITUACAO IN ('E', 'A') AND P.SEQUENCIAL_ROMANEIO IS NULL";

}  // namespace

void TF_DigitacaoPedido::verificaPedidoPedentes() {
  if (!Q_Parametros->Active()) Q_Parametros->Open();
  if (Num(*Q_Parametros, "ALERTA_PENDENTE") != 1) return;
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT NVL(P.DATA_ENTREGA, P.DATA_EMISSAO) + NVL(PAR.DIAS_CANCELAMENTO_PEDIDO, 0)"
      " - TRUNC(SYSDATE) DIAS"
      " FROM ZELTA_VEN.PEDIDO P JOIN ZELTA_FIN.REPRESENTANTE R"
      "   ON R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE"
      " JOIN ZELTA_RH.FUNCIONARIO F ON F.ID_ENTIDADE = R.ID_ENTIDADE AND F.USERNAME = USER"
      " LEFT JOIN ZELTA_VEN.PARAMETROS PAR ON PAR.CODIGO_EMPRESA = P.CODIGO_EMPRESA"
      " WHERE P.CODIGO_EMPRESA = :E AND P.SITUACAO IN ('E', 'A')"
      "   AND P.SEQUENCIAL_ROMANEIO IS NULL AND P.DATA_EMISSAO < TRUNC(SYSDATE)"
      " ORDER BY P.SEQUENCIAL_PEDIDO");
  q.ParamByName("E")->SetAsInteger(EmpresaLista());
  q.Open();
  if (q.IsEmpty()) return;
  const std::string texto =
      "Atenção! Existem pedidos pendentes digitados em dias anteriores, verifique para atualizar "
      "as infromações.";
  if (Num(*Q_Parametros, "CANCELAR_AUTOMATICO") != 1) {
    MessageDlg(texto, mtWarning, {mbOK});
    return;
  }
  const long long dias = std::max(0LL, static_cast<long long>(q.Fields()[0]->AsFloat()));
  MessageDlg(texto + " Não havendo atualizações o pedido será cancelado em " +
                 std::to_string(dias) + " dias!",
             mtWarning, {mbOK});
}

void TF_DigitacaoPedido::verificaPedidoEntregaFutura() {
  if (!Q_Parametros->Active()) Q_Parametros->Open();
  if (Num(*Q_Parametros, "ALERTA_FUTURA") != 1) return;
  rtl::Variant n = Escalar(std::string("SELECT COUNT(*)") + kPedidosDoUsuario +
                               " AND TRUNC(P.DATA_CRIACAO) < TRUNC(SYSDATE)"
                               " AND P.DATA_ENTREGA > TRUNC(SYSDATE)",
                           P({{"E", rtl::Variant(EmpresaLista())}}));
  if (n.AsInteger() > 0)
    MessageDlg(
        "Atenção! Existem pedidos digitados em dias anteriores com data entrega futura, verifique "
        "os pedidos para evitar futuros problemas!",
        mtWarning, {mbOK});
}

void TF_DigitacaoPedido::geraRegistroNumeroReservado() {
  const rtl::Variant pedido = MainTable->FieldByName("SEQUENCIAL_PEDIDO")->Value();
  Executa("DELETE FROM ZELTA_MAT.INUTILIZACAO_NFE WHERE SEQUENCIAL_PEDIDO = :P",
          P({{"P", pedido}}));
  const double numero = Num(*MainTable, "NUMERO_RESERVADO_NOTA");
  if (numero == 0) return;
  const rtl::Variant serie = MainTable->FieldByName("SERIE_RESERVADO_NOTA")->Value();
  rtl::Variant motivo = Escalar(
      "SELECT MOTIVO FROM ZELTA_MAT.INUTILIZACAO_NFE WHERE SERIE = :S AND NUMERO_INICIAL = :N"
      " AND SEQUENCIAL_PEDIDO IS NOT NULL AND SEQUENCIAL_PEDIDO <> :P",
      P({{"S", serie}, {"N", rtl::Variant(numero)}, {"P", pedido}}));
  const std::string texto = motivo.IsNull() ? "0" : motivo.AsString();
  if (texto != "0")
    Recusa(tmAviso, "Numeração de Nota Fiscal Reservada não permitida! " + texto + "! Verifique!");
  Executa(
      "INSERT INTO ZELTA_MAT.INUTILIZACAO_NFE (ID_INUTILIZACAO_NFE, SERIE, NUMERO_INICIAL,"
      " NUMERO_FINAL, MOTIVO, USUARIO_CRIACAO, DATA_CRIACAO, CODIGO_EMPRESA, SEQUENCIAL_PEDIDO)"
      " VALUES (ZELTA_MAT.SQ_INUTILIZACAO_NFE.NEXTVAL, :S, :N, :N, :M, USER, SYSDATE, :E, :P)",
      P({{"S", serie},
         {"N", rtl::Variant(numero)},
         {"M", rtl::Variant("Numeração Reservada para o Pedido " + Txt(*MainTable, "SEQUENCIAL_PEDIDO"))},
         {"E", MainTable->FieldByName("CODIGO_EMPRESA")->Value()},
         {"P", pedido}}));
}

rtl::TDateTime TF_DigitacaoPedido::somarDiasUteis(int dias, rtl::TDateTime data) {
  const rtl::Variant empresa = MainTable->Active() ? Valor(*MainTable, "CODIGO_EMPRESA")
                                                   : rtl::Variant(EmpresaLista());
  for (int i = 0; i < dias; ++i) {
    rtl::Variant v = Escalar(
        "SELECT ZELTA_FIN.PKG_FINANCEIRO.VENCIMENTO_PRORROGADO(:E, :D) FROM DUAL",
        P({{"E", empresa}, {"D", rtl::Variant(data + 1)}}));
    data = v.IsNull() ? data + 1 : v.AsDateTime();
  }
  return data;
}

void TF_DigitacaoPedido::Registra_Log_Zelta(std::string& log, const std::string& acao,
                                            const std::string& form) {
  rtl::Variant ativa = LeConfiguracao("ativa_log_auditoria");
  if (ativa.IsNull() || ativa.AsFloat() == 0) return;
  // Its own connection: the note commits nothing of the clerk's pending work.
  try {
    data::TQuery q(&ConexaoAutonoma());
    q.SetSQLText(
        "INSERT INTO ZELTA.LOG_ZELTA (USUARIO, DATA, FORM, ACTION, OBSERVACAO)"
        " VALUES (USER, SYSDATE, :FORM, :ACAO, :LOG)");
    q.ParamByName("FORM")->SetAsString(form);
    q.ParamByName("ACAO")->SetAsString(acao);
    q.ParamByName("LOG")->SetAsString(log);
    q.ExecSQL();
  } catch (const std::exception&) {
    // The note is a courtesy: its failure stays silent.
  }
  log.clear();
}

// ------------------------------------------------------------------- deletions

void TF_DigitacaoPedido::excluiPedido(std::int64_t empresa, std::int64_t pedido) {
  data::TDatabase& db = Database1();
  const bool proprio = !db.InTransaction();
  if (proprio) db.StartTransaction();
  try {
    const data::TParams p = P({{"P", rtl::Variant(pedido)}, {"E", rtl::Variant(empresa)}});
    Executa("DELETE FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :P AND EXISTS (SELECT 1"
            " FROM ZELTA_VEN.PEDIDO X WHERE X.SEQUENCIAL_PEDIDO = :P AND X.CODIGO_EMPRESA = :E)",
            p);
    Executa("DELETE FROM ZELTA_VEN.PEDIDO_INTEGRACAO WHERE SEQUENCIAL_PEDIDO = :P AND EXISTS"
            " (SELECT 1 FROM ZELTA_VEN.PEDIDO X WHERE X.SEQUENCIAL_PEDIDO = :P"
            " AND X.CODIGO_EMPRESA = :E)",
            p);
    Executa("DELETE FROM ZELTA_MAT.INUTILIZACAO_NFE WHERE SEQUENCIAL_PEDIDO = :P", p);
    Executa("DELETE FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P AND CODIGO_EMPRESA = :E",
            p);
    if (proprio) db.Commit();
  } catch (...) {
    if (proprio && db.InTransaction()) db.Rollback();
    throw;
  }
}

void TF_DigitacaoPedido::excluiIntegracao(std::int64_t empresa, std::int64_t pedido) {
  data::TDatabase& db = Database1();
  const bool proprio = !db.InTransaction();
  if (proprio) db.StartTransaction();
  try {
    Executa("DELETE FROM ZELTA_VEN.PEDIDO_INTEGRACAO WHERE SEQUENCIAL_PEDIDO = :P AND EXISTS"
            " (SELECT 1 FROM ZELTA_VEN.PEDIDO X WHERE X.SEQUENCIAL_PEDIDO = :P"
            " AND X.CODIGO_EMPRESA = :E)",
            P({{"P", rtl::Variant(pedido)}, {"E", rtl::Variant(empresa)}}));
    if (proprio) db.Commit();
  } catch (...) {
    if (proprio && db.InTransaction()) db.Rollback();
    throw;
  }
}
