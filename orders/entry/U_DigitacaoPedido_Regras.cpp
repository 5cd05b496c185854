// The header rules of an order, run when the order detail window posts the list's current
// row, and the delivery-date check after the post. A refused rule shows its message and stops
// the post silently; the detail window's save then rolls its transaction back.
#include "frame/DataModuleLibrary.h"
#include "frame/routines/Mensagens.h"
#include "frame/routines/U_ZELTA.h"
#include "orders/entry/EnderecoCliente.h"
#include "orders/entry/U_DigitacaoPedido.h"
#include "orders/entry/U_DigitacaoPedidoDetalhe.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

namespace {

const std::string CR = "\r";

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
bool Nulo(data::TDataSet& d, const char* campo) {
  return Valor(d, campo).IsNull();
}
bool Mudou(data::TDataSet& d, const char* campo) {
  data::TField* f = d.FindField(campo);
  if (!f) return false;
  rtl::Variant a = f->OldValue(), b = f->Value();
  if (a.IsNull() != b.IsNull()) return true;
  return !a.IsNull() && a.AsString() != b.AsString();
}

struct TConsulta {
  explicit TConsulta(const std::string& sql) : q(&Database1()) { q.SetSQLText(sql); }
  TConsulta& Com(const char* nome, const rtl::Variant& v) {
    q.ParamByName(nome)->SetValue(v);
    return *this;
  }
  data::TQuery& Abre() {
    q.Open();
    return q;
  }
  rtl::Variant Valor() {
    Abre();
    return q.IsEmpty() ? rtl::Variant() : q.Fields()[0]->Value();
  }
  bool Existe() {
    Abre();
    return !q.IsEmpty();
  }
  void Executa() { q.ExecSQL(); }
  data::TQuery q;
};

[[noreturn]] void Recusa(TTipoMensagem tipo, const std::string& texto,
                         const std::string& titulo = "") {
  MostraEPara({tipo, titulo, texto});
}

void Foca(TWinControl* c) {
  if (!c || !c->CanFocus()) return;
  try {
    c->SetFocus();
  } catch (const std::exception&) {
    // The focus is a courtesy; the refusal stands without it.
  }
}

}  // namespace

void TF_DigitacaoPedido::MainTableBeforePost() {
  // The save's own stamp, the mark another window's save of the order checks against.
  if (MainTable->State() == data::dsEdit)
    MainTable->FieldByName("DATA_ALTERACAO")->SetValue(rtl::Variant(DataServidor()));
  if (vSelecao || !validarGravacaoPedido) return;
  data::TDataSet& d = *MainTable;
  TF_DigitacaoPedidoDetalhe* det = Detalhe;
  const bool novoPedido = d.State() == data::dsInsert;
  const bool mudouCategoria = !novoPedido && Mudou(d, "SEQUENCIAL_CATEGORIA_PEDIDO");
  const rtl::Variant categoria = Valor(d, "SEQUENCIAL_CATEGORIA_PEDIDO");
  const rtl::Variant cliente = Valor(d, "CODIGO_CLIENTE");
  const rtl::Variant pedido = Valor(d, "SEQUENCIAL_PEDIDO");
  const rtl::Variant empresa(EmpresaLista());

  // 1. Category active.
  if (novoPedido || mudouCategoria) {
    if (!CategoriaAtiva(categoria.IsNull() ? 0 : categoria.AsInteger())) {
      if (det) Foca(det->DBEdit3);
      rtl::Abort();
    }
  }
  // 2. Freight type from the modality.
  {
    const int m = static_cast<int>(Num(d, "CODIGO_MODALIDADE_FRETE"));
    d.FieldByName("TIPO_FRETE")
        ->SetAsString(!Nulo(d, "CODIGO_MODALIDADE_FRETE") && (m == 1 || m == 2 || m == 4) ? "F"
                                                                                          : "C");
  }
  // 3. ICMS groups of the items for the new category.
  if (!novoPedido && !categoria.IsNull() && mudouCategoria) {
    TConsulta c(
        "SELECT PR.CODIGO_PRODUTO, SUBSTR(PR.DESCRICAO, 1, 20) DESCRICAO, G.CODIGO_GRUPO,"
        " (SELECT COUNT(*) FROM ZELTA_VEN.ITEM_GRUPO_ICMS IG"
        "   WHERE IG.SEQUENCIAL_GRUPO_ICMS = PR.SEQUENCIAL_GRUPO_ICMS AND IG.DESTINO = :DESTINO"
        "     AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = :CATEGORIA) TEM"
        " FROM ZELTA_VEN.ITEM_PEDIDO IT JOIN ZELTA_VEN.PRODUTO PR"
        "   ON PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO"
        " LEFT JOIN ZELTA_VEN.GRUPO_ICMS G ON G.SEQUENCIAL_GRUPO_ICMS = PR.SEQUENCIAL_GRUPO_ICMS"
        " WHERE IT.SEQUENCIAL_PEDIDO = :PEDIDO ORDER BY IT.SEQUENCIAL_ITEM_PEDIDO");
    const std::string destino = Txt(d, "CODIGO_REGIAO_UF");
    data::TQuery& q = c.Com("DESTINO", Valor(d, "CODIGO_REGIAO_UF"))
                          .Com("CATEGORIA", categoria)
                          .Com("PEDIDO", pedido)
                          .Abre();
    std::string lista, grupo;
    for (q.First(); !q.Eof(); q.Next()) {
      grupo = q.FieldByName("CODIGO_GRUPO")->AsString();
      if (q.FieldByName("TEM")->AsInteger() == 0)
        lista += (lista.empty() ? "" : CR) + q.FieldByName("CODIGO_PRODUTO")->AsString() + " " +
                 q.FieldByName("DESCRICAO")->AsString();
    }
    if (!lista.empty())
      Recusa(tmAviso,
             "Operação cancelada! Os seguintes itens não possuem grupo de icms informado para a "
             "categoria " +
                 categoria.AsString() + " e destino " + destino + CR + "Grupo ICMS: " + grupo + CR +
                 "Produtos: " + CR + lista,
             Caption());
  }
  // 4. and 5. Addresses of the client's entity and of the client.
  ConfereEnderecosCliente(cliente);
  // 6. Sales region from the client.
  if (Num(d, "SEQUENCIAL_REGIAO_VENDA") == 0) {
    rtl::Variant r =
        BuscaValor("ZELTA_FIN.CLIENTE", "SEQUENCIAL_REGIAO_VENDA", "CODIGO_CLIENTE", cliente);
    if (r.IsNull())
      Recusa(tmInformacao, " Este cliente não tem uma região de venda cadastrada." + CR +
                               " Cadastre uma região para o cliente ou informe uma região " + CR +
                               " na tela de seleção de pedidos.");
    d.FieldByName("SEQUENCIAL_REGIAO_VENDA")->SetValue(r);
  }
  // 7. Reserved invoice number.
  if (det && det->pnlNumeroReservado->Visible()) {
    if (Num(d, "NUMERO_RESERVADO_NOTA") > 0 && rtl::Trim(Txt(d, "SERIE_RESERVADO_NOTA")).empty())
      Recusa(tmAviso,
             "O Campo Número Nota  Fiscal Reservado foi preenchido e o campo série está vazio! Por "
             "Favor Verifique!");
    geraRegistroNumeroReservado();
  }
  const rtl::Variant regiao = Valor(d, "SEQUENCIAL_REGIAO_VENDA");
  const bool veTodas = Num(*Q_VerificaPermissao, "VISUALIZAR_PEDIDOS") != 0;
  // 8. Region allowed to the user.
  if (vFiltro_digitacao_pedido == "R") {
    const bool existe =
        TConsulta("SELECT 1 FROM ZELTA_FIN.REGIAO_VENDA WHERE SEQUENCIAL_REGIAO_VENDA = :R")
            .Com("R", regiao)
            .Existe();
    const bool doUsuario = TConsulta(
                               "SELECT 1 FROM ZELTA_FIN.REGIAO_USUARIO WHERE"
                               " SEQUENCIAL_REGIAO_VENDA = :R AND USUARIO = USER")
                               .Com("R", regiao)
                               .Existe();
    if (!existe || (!veTodas && !doUsuario))
      Recusa(tmErro, "Região de Venda não permitida para o usuário! ");
  }
  // 9. Sales team.
  if (vFiltro_digitacao_pedido != "E") {
    d.FieldByName("ID_EQUIPE_VENDA")->Clear();
  } else {
    const std::string codigo = rtl::Trim(Txt(d, "CODIGO_EQUIPE_VENDA"));
    if (codigo.empty())
      Recusa(tmInformacao,
             "Atenção! É Obrigatório informar a Equipe de Venda. Por favor verifique.");
    TConsulta t(
        "SELECT EV.ID_EQUIPE_VENDA, EV.DESCRICAO FROM ZELTA_VEN.EQUIPE_VENDA EV"
        " JOIN ZELTA_VEN.EQUIPE_VENDA_USUARIO U ON U.ID_EQUIPE_VENDA = EV.ID_EQUIPE_VENDA"
        " WHERE EV.CODIGO_EQUIPE_VENDA = :C AND U.USERNAME = USER");
    data::TQuery& q = t.Com("C", Valor(d, "CODIGO_EQUIPE_VENDA")).Abre();
    if (q.IsEmpty()) {
      MostraMensagemEmDialogo({tmInformacao, "",
                               "O usuário \"" + UsuarioAtual() +
                                   "\" não possui permissão de cadastro de pedidos" + CR +
                                   "na Equipe de Venda informada ou a equipe de venda não existe." +
                                   CR + CR + "Informe uma Equipe de Venda válida!"});
      if (det) Foca(det->dbEquipeVenda);
      rtl::Abort();
    }
    d.FieldByName("ID_EQUIPE_VENDA")->SetValue(q.Fields()[0]->Value());
    d.FieldByName("DESCRICAO_EQUIPE_VENDA")->SetValue(q.Fields()[1]->Value());
    const bool membro = TConsulta(
                            "SELECT 1 FROM ZELTA_VEN.EQUIPE_VENDA_MEMBRO M WHERE"
                            " M.ID_EQUIPE_VENDA = :T AND M.CODIGO_REPRESENTANTE = :R")
                            .Com("T", q.Fields()[0]->Value())
                            .Com("R", Valor(d, "CODIGO_REPRESENTANTE"))
                            .Existe();
    if (!membro) {
      MostraMensagemEmDialogo({tmAviso, "",
                               "Este representante não existe ou não está relacionado" + CR +
                                   "com a Equipe de Venda informada !"});
      if (det)
        Foca(det->DBEdit1->CanFocus() ? static_cast<TWinControl*>(det->DBEdit1)
                                      : det->PageControl1);
      rtl::Abort();
    }
  }
  // 10.
  codigo_agente = Num(d, "CODIGO_REPRESENTANTE");
  // 11. Another open order of the client for the same delivery day.
  if (Num(*Q_Parametros, "VALIDAR_DUPLICIDADE_PEDIDO") == 1) {
    TConsulta c(
        "SELECT DATA_ENTREGA, NVL(DATA_EMISSAO, DATA_CRIACAO) FROM ZELTA_VEN.PEDIDO"
        " WHERE SEQUENCIAL_PEDIDO <> :P AND CODIGO_EMPRESA = :E AND CODIGO_CLIENTE = :C"
        "   AND DATA_ENTREGA = :D AND SITUACAO IN ('E', 'A') AND SEQUENCIAL_ROMANEIO IS NULL");
    data::TQuery& q = c.Com("P", pedido)
                          .Com("E", empresa)
                          .Com("C", cliente)
                          .Com("D", Valor(d, "DATA_ENTREGA"))
                          .Abre();
    if (!q.IsEmpty() &&
        MessageDlg("Esse cliente já possui pedido para a entrega no dia " +
                       rtl::FormatDateTime("dd/mm/yyyy", q.Fields()[0]->AsDateTime()) +
                       ". Este pedido foi digitado em " +
                       rtl::FormatDateTime("dd/mm/yyyy", q.Fields()[1]->AsDateTime()) +
                       "! Deseja continuar?",
                   mtConfirmation, {mbYes, mbNo}) != mrYes)
      rtl::Abort();
  }
  const bool cartao = Txt(d, "TIPO_ESPECIE_COBRANCA") == "CT";
  // 12. and 13. Blocked client and remittance client, by their latest block history row (card
  // payments are checked apart).
  if (!cartao) {
    const char* sql =
        "SELECT TIPO, TIPO_MOTIVO FROM ZELTA_FIN.HISTORICO_BLOQUEIO_CLIENTE"
        " WHERE CODIGO_CLIENTE = :C ORDER BY DATA DESC, ID_HISTORICO_BLOQUEIO DESC";
    TConsulta q(sql);
    data::TQuery& r = q.Com("C", cliente).Abre();
    if (!r.IsEmpty() && r.Fields()[0]->AsString() == "B")
      Recusa(tmErro, "Não é possível realizar esta operação com um Cliente Bloqueado!");
    if (!Nulo(d, "CODIGO_CLIENTE_REMESSA")) {
      TConsulta qr(sql);
      data::TQuery& rr = qr.Com("C", Valor(d, "CODIGO_CLIENTE_REMESSA")).Abre();
      if (!rr.IsEmpty() && rr.Fields()[0]->AsString() == "B" && !rr.Fields()[1]->IsNull() &&
          rr.Fields()[1]->AsInteger() == 7)
        Recusa(tmErro,
               "Não é possível gravar o Pedido porque o Cliente da Nota de Remessa está "
               "\"NEGATIVADO - INATIVO NA SEFAZ\"!");
    }
  }
  // 14. The client belongs to the representative.
  if (!TConsulta("SELECT 1 FROM ZELTA_FIN.CLIENTE_REPRESENTANTE WHERE CODIGO_CLIENTE = :C"
                 " AND CODIGO_REPRESENTANTE = :R")
           .Com("C", cliente)
           .Com("R", Valor(d, "CODIGO_REPRESENTANTE"))
           .Existe())
    Recusa(tmErro, "Esse Cliente não é deste Representante!");
  const rtl::Variant representante = Valor(d, "CODIGO_REPRESENTANTE");
  // 15. to 17. Price table: its id by number (and company, for tables kept per company), not
  // blocked, and one of the representative's or the client's.
  {
    std::string sql =
        "SELECT SEQUENCIAL_TABELA_PRECO FROM ZELTA_VEN.TABELA_PRECO WHERE NUMERO_TABELA = :N";
    const bool porEmpresa = Num(*Q_Parametros, "TABELA_PRECO_DESCENTRALIZADA") == 1;
    if (porEmpresa) sql += " AND CODIGO_EMPRESA = :E";
    TConsulta t(sql + " ORDER BY SEQUENCIAL_TABELA_PRECO");
    t.Com("N", Valor(d, "NUMERO_TABELA"));
    if (porEmpresa) t.Com("E", empresa);
    d.FieldByName("SEQUENCIAL_TABELA_PRECO")->SetValue(t.Valor());
  }
  const rtl::Variant tabela = Valor(d, "SEQUENCIAL_TABELA_PRECO");
  {
    TConsulta o(
        "SELECT SITUACAO FROM ZELTA_VEN.OCORRENCIA_TABELA_PRECO WHERE SEQUENCIAL_TABELA_PRECO = :T"
        " ORDER BY DATA DESC, ID_OCORRENCIA_TABELA_PRECO DESC");
    const rtl::Variant situacao = o.Com("T", tabela).Valor();
    if (!situacao.IsNull() && situacao.AsString() == "B")
      Recusa(tmErro, "Não é possível realizar esta operação com uma Tabela Bloqueada!");
  }
  if (det && det->B_TabelaPreco->Enabled() &&
      !TConsulta("SELECT 1 FROM ZELTA_VEN.TABELA_PRECO T WHERE T.SEQUENCIAL_TABELA_PRECO = :T"
                 " AND (EXISTS (SELECT 1 FROM ZELTA_VEN.TABELA_PRECO_REPRESENTANTE TR"
                 "   WHERE TR.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO"
                 "     AND TR.CODIGO_REPRESENTANTE = :R)"
                 "  OR EXISTS (SELECT 1 FROM ZELTA_FIN.CLIENTE_TABELA_PRECO CT"
                 "   WHERE CT.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO"
                 "     AND CT.CODIGO_CLIENTE = :C))")
           .Com("T", tabela)
           .Com("R", representante)
           .Com("C", cliente)
           .Existe())
    Recusa(tmAviso, "Essa Tabela de Preço não pertence a este Representante!");
  // 18. to 20. Payment condition: its id, the client's situation, its instalments.
  if (!Nulo(d, "CODIGO_CONDICAO_PAGAMENTO"))
    d.FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")
        ->SetValue(BuscaValor("ZELTA_VEN.CONDICAO_PAGAMENTO", "SEQUENCIAL_CONDICAO_PAGAMENTO",
                              "CODIGO_CONDICAO_PAGAMENTO", Valor(d, "CODIGO_CONDICAO_PAGAMENTO")));
  const rtl::Variant condicao = Valor(d, "SEQUENCIAL_CONDICAO_PAGAMENTO");
  if (!TConsulta("SELECT 1 FROM ZELTA_FIN.CONDICAO_SITUACAO CS JOIN ZELTA_FIN.CLIENTE C"
                 "  ON C.SEQUENCIAL_SITUACAO_CLIENTE = CS.SEQUENCIAL_SITUACAO_CLIENTE"
                 " WHERE CS.SEQUENCIAL_CONDICAO_PAGAMENTO = :CP AND C.CODIGO_CLIENTE = :C"
                 "   AND (CS.CODIGO_EMPRESA IS NULL OR CS.CODIGO_EMPRESA = :E)"
                 "   AND EXISTS (SELECT 1 FROM ZELTA_VEN.PARCELA_CONDICAO PC"
                 "     WHERE PC.SEQUENCIAL_CONDICAO_PAGAMENTO = CS.SEQUENCIAL_CONDICAO_PAGAMENTO)")
           .Com("CP", condicao)
           .Com("C", cliente)
           .Com("E", Valor(d, "CODIGO_EMPRESA"))
           .Existe())
    Recusa(tmErro, "Esta Condição de Pagamento não é autorizada para este Cliente!");
  if (!TConsulta(
           "SELECT 1 FROM ZELTA_VEN.PARCELA_CONDICAO WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = :CP")
           .Com("CP", condicao)
           .Existe())
    Recusa(tmErro, "Esta Condição de Pagamento não possui parcelas cadastradas !");
  // 21. The condition suits a price table of the order's number.
  if (!TConsulta(
           "SELECT 1 FROM ZELTA_VEN.TABELA_PRECO T WHERE T.NUMERO_TABELA = :N"
           " AND ((T.TIPO_PRECO = 'CA' AND EXISTS (SELECT 1 FROM ZELTA_VEN.TABELA_PRECO_CONDICAO TC"
           "   WHERE TC.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO"
           "     AND TC.SEQUENCIAL_CONDICAO_PAGAMENTO = :CP))"
           "  OR (T.TIPO_PRECO = 'CO' AND EXISTS (SELECT 1 FROM ZELTA_VEN.ITEM_PRECO IP"
           "   WHERE IP.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO"
           "     AND IP.SEQUENCIAL_CONDICAO_PAGAMENTO = :CP))"
           "  OR T.TIPO_PRECO = 'UN')")
           .Com("N", Valor(d, "NUMERO_TABELA"))
           .Com("CP", condicao)
           .Existe())
    Recusa(tmAviso,
           "Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !");
  const rtl::Variant especie = Valor(d, "ID_ESPECIE_COBRANCA");
  // 22. Collection species of the client or of the representative, allowed for the condition.
  if (Num(*Q_Parametros, "BUSCA_ESPECIE_COBRANCA_VENDA") == 0) {
    const bool doCliente = det && det->especie_pagamento_cliente;
    const std::string permitida =
        " AND TO_NUMBER(ZELTA_FIN.PKG_ESPECIE_COBRANCA.ESPECIE_COBRANCA_PERMITIDA(:ESP, :CP)) = 1";
    TConsulta c(doCliente ? "SELECT 1 FROM ZELTA_FIN.ESPECIE_COBRANCA_CLIENTE"
                            " WHERE CODIGO_CLIENTE = :Q AND ID_ESPECIE_COBRANCA = :ESP" +
                                permitida
                          : "SELECT 1 FROM ZELTA_FIN.ESPECIE_COBRANCA_REPRES"
                            " WHERE CODIGO_REPRESENTANTE = :Q AND ID_ESPECIE_COBRANCA = :ESP" +
                                permitida);
    if (!c.Com("Q", doCliente ? cliente : representante)
             .Com("ESP", especie)
             .Com("CP", condicao)
             .Existe()) {
      if (!doCliente)
        Recusa(tmErro,
               "Essa Espécie Cobrança não é desse Representante ou não permitida para a Condição "
               "de Pagamento!");
      MostraMensagemEmDialogo({tmErro, "",
                               "Essa Espécie Cobrança não é autorizada para este Cliente ou não "
                               "permitida para a Condição de Pagamento!"});
      // The clerk must be able to type or look up another species, even a proposed one.
      det->LiberaEspecieCobranca(clWindow);
      rtl::Abort();
    }
  }
  // 23. What the sales region allows: its species, its agents, the user's regions.
  if (vFiltro_digitacao_pedido == "R") {
    if (TConsulta(
            "SELECT 1 FROM ZELTA_FIN.REGIAO_ESPECIE_COBRANCA WHERE SEQUENCIAL_REGIAO_VENDA = :R")
            .Com("R", regiao)
            .Existe() &&
        !TConsulta(
             "SELECT 1 FROM ZELTA_FIN.REGIAO_ESPECIE_COBRANCA WHERE SEQUENCIAL_REGIAO_VENDA = :R"
             " AND ID_ESPECIE_COBRANCA = :ESP")
             .Com("R", regiao)
             .Com("ESP", especie)
             .Existe())
      Recusa(tmErro, "Espécie de Cobrança não permitida para esta Região de Venda! ");
    const bool agenteDaRegiao =
        TConsulta(
            "SELECT 1 FROM ZELTA_FIN.REGIAO_REPRESENTANTE WHERE SEQUENCIAL_REGIAO_VENDA = :R"
            " AND CODIGO_REPRESENTANTE = :A")
            .Com("R", regiao)
            .Com("A", representante)
            .Existe();
    const bool regiaoDoUsuario = TConsulta(
                                     "SELECT 1 FROM ZELTA_FIN.REGIAO_USUARIO WHERE"
                                     " SEQUENCIAL_REGIAO_VENDA = :R AND USUARIO = :U")
                                     .Com("R", regiao)
                                     .Com("U", rtl::Trim(UsuarioAtual()))
                                     .Existe();
    if (veTodas) {
      if (!agenteDaRegiao)
        Recusa(tmInformacao, "Este agente não é permitido para a região do cliente!");
      if (Num(*Q_VerificaPermissao, "VISUALIZAR_REGIOES") == 0 && !regiaoDoUsuario)
        Recusa(tmInformacao, "Região de Venda não permitida para o usuário!" + CR +
                                 "Usuário sem permissão de visualizar todas as regiões de venda");
    } else if (!agenteDaRegiao || !regiaoDoUsuario) {
      Recusa(tmInformacao, "Este não é um agente válido ou " + CR +
                               "Região de Venda não permitida para o usuário! ");
    }
  }
  // 24. Category linked to the agent and/or the client, as the company's parameter chooses, and
  // allowed for the order's company.
  int retornoTerceiro = 0;
  {
    const rtl::Variant filtro =
        BuscaValor("ZELTA_VEN.PARAMETROS", "FILTRO_CATEGORIA_PEDIDO", "CODIGO_EMPRESA", empresa);
    const int f = filtro.IsNull() ? -1 : filtro.AsInteger();
    const char* agente =
        "EXISTS (SELECT 1 FROM ZELTA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE CR"
        " WHERE CR.SEQUENCIAL_CATEGORIA_PEDIDO = CAT.SEQUENCIAL_CATEGORIA_PEDIDO"
        "   AND CR.CODIGO_REPRESENTANTE = :R)";
    const char* doCliente =
        "EXISTS (SELECT 1 FROM ZELTA_VEN.CATEGORIA_PEDIDO_CLIENTE CC"
        " WHERE CC.SEQUENCIAL_CATEGORIA_PEDIDO = CAT.SEQUENCIAL_CATEGORIA_PEDIDO"
        "   AND CC.CODIGO_CLIENTE = :C)";
    std::string vinculo, mensagem;
    switch (f) {
      case 0:
        vinculo = agente;
        mensagem = "Categoria de Pedido inválida para o Agente";
        break;
      case 1:
        vinculo = doCliente;
        mensagem = "Categoria de Pedido inválida para o Cliente";
        break;
      case 2:
      case 3:
        vinculo = std::string("(") + agente + " OR " + doCliente + ")";
        mensagem = "Categoria de Pedido inválida para o Agente/Cliente!";
        break;
      default:
        // No rule to check the category by: nothing is saved unchecked.
        Recusa(tmErro,
               "O parâmetro comercial \"Filtro Categoria Pedido\" da empresa não está informado "
               "ou tem um valor desconhecido. Verificar o cadastro de Parametro Comercial!");
    }
    TConsulta c(
        "SELECT NVL(CAT.RETORNO_BENEF_TERCEIRO, 0) FROM ZELTA_VEN.CATEGORIA_PEDIDO CAT"
        " WHERE CAT.SEQUENCIAL_CATEGORIA_PEDIDO = :CAT AND " +
        vinculo +
        " AND (NVL(CAT.PERMISSAO_EMPRESA, 0) = 0 OR (CAT.PERMISSAO_EMPRESA = 1 AND EXISTS"
        "  (SELECT 1 FROM ZELTA_VEN.CATEGORIA_PEDIDO_EMPRESA CE"
        "   WHERE CE.SEQUENCIAL_CATEGORIA_PEDIDO = CAT.SEQUENCIAL_CATEGORIA_PEDIDO"
        "     AND CE.CODIGO_EMPRESA = :E)))");
    c.Com("CAT", categoria).Com("E", Valor(d, "CODIGO_EMPRESA"));
    if (f != 1) c.Com("R", representante);
    if (f != 0) c.Com("C", cliente);
    const rtl::Variant r = c.Valor();
    if (r.IsNull()) Recusa(tmInformacao, mensagem + " ou não permitida para a empresa do  Pedido!");
    retornoTerceiro = r.AsInteger();
  }
  // 25. The client belongs to the agent; a return to a third party needs its warehouse. A
  // client typed in the window may not have its entity code filled yet.
  if (Nulo(d, "CODIGO_ENTIDADE_CLIENTE"))
    d.FieldByName("CODIGO_ENTIDADE_CLIENTE")
        ->SetValue(
            TConsulta("SELECT E.CODIGO_ENTIDADE FROM ZELTA_FIN.CLIENTE C JOIN ZELTA_VEN.ENTIDADE E"
                      " ON E.ID_ENTIDADE = C.ID_ENTIDADE WHERE C.CODIGO_CLIENTE = :C")
                .Com("C", cliente)
                .Valor());
  if (!TConsulta("SELECT 1 FROM ZELTA_FIN.CLIENTE_REPRESENTANTE CR JOIN ZELTA_FIN.CLIENTE C"
                 "  ON C.CODIGO_CLIENTE = CR.CODIGO_CLIENTE JOIN ZELTA_VEN.ENTIDADE E"
                 "  ON E.ID_ENTIDADE = C.ID_ENTIDADE"
                 " WHERE E.CODIGO_ENTIDADE = :ENT AND CR.CODIGO_REPRESENTANTE = :R")
           .Com("ENT", Valor(d, "CODIGO_ENTIDADE_CLIENTE"))
           .Com("R", representante)
           .Existe())
    Recusa(tmInformacao, "Este Cliente não pertence ao Agente informado! ");
  if (retornoTerceiro == 1) {
    TConsulta e(
        "SELECT E.CODIGO_ENTIDADE, E.NOME, (SELECT COUNT(*) FROM ZELTA_MAT.V_ALMOXARIFADO A"
        "   WHERE A.ID_ENTIDADE_RELACIONADA = E.ID_ENTIDADE)"
        " FROM ZELTA_FIN.CLIENTE C JOIN ZELTA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE"
        " WHERE C.CODIGO_CLIENTE = :C");
    data::TQuery& q = e.Com("C", cliente).Abre();
    if (q.IsEmpty() || q.Fields()[2]->AsInteger() == 0)
      Recusa(
          tmErro,
          "Não existe almoxarifado cadastrado com o tipo 'Estoque de Terceiro' para o terceiro " +
              (q.IsEmpty() ? Txt(d, "CODIGO_ENTIDADE_CLIENTE") : q.Fields()[0]->AsString()) +
              " - " + (q.IsEmpty() ? std::string() : q.Fields()[1]->AsString()));
  }
  // 26. Category change of an order in expedition.
  if (!novoPedido && mudouCategoria &&
      (Txt(d, "SITUACAO_PED") == "Expedido" || Txt(d, "SITUACAO_PED") == "Em Expedição")) {
    data::TField* f = d.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO");
    const char* sql =
        "SELECT NVL(GERA_CONSISTENCIA_ENTRADA, 0) FROM ZELTA_VEN.CATEGORIA_PEDIDO"
        " WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :C";
    const rtl::Variant antiga = TConsulta(sql).Com("C", f->OldValue()).Valor();
    const rtl::Variant nova = TConsulta(sql).Com("C", categoria).Valor();
    if ((antiga.IsNull() ? 0 : antiga.AsInteger()) != (nova.IsNull() ? 0 : nova.AsInteger()))
      Recusa(tmInformacao,
             "Não é permitido alterar a Categoria Pedido " + f->OldValue().AsString() +
                 " para categoria " + categoria.AsString() +
                 ", pois divergem no parâmetro Gera Consistência Entrada." + CR +
                 "Informe uma categoria com o parâmetro Gera Consistência Entrada, parametrizado "
                 "conforme a categoria anterior, ou caso " +
                 CR +
                 "seja necessário gere um novo pedido com a categoria desejada, e transfira as "
                 "caixas expedidas pelo programa de \"Exportação Produtos Expedidos\".");
  }
  // 27. and 28. The client's credit and per-order limits, tested by the detail window with
  // nothing pending: the order's own total is what counts.
  if (det) {
    if ((novoPedido ? Num(d, "VALOR_TOTAL") != 0
                    : (Mudou(d, "VALOR_TOTAL") || Mudou(d, "CODIGO_CLIENTE") || mudouCategoria)) &&
        det->UltrapassouLimiteCredito(false, 0))
      Recusa(tmAviso, "Valor do Pedido Ultrapassou o limite de Crédito do Cliente !",
             ".:: Advertência ::.");
    if (det->UltrapassouLimitePedido(0))
      Recusa(tmAviso, "Valor do Pedido Ultrapassou o limite por pedido do Cliente !",
             ".:: Advertência ::.");
    // 29. The discount ceilings the window read for the order's company, agent, client,
    // species and condition.
    const struct {
      double maximo;
      const char* campo;
      const char* mensagem;
    } descontos[] = {
        {det->promocional_ate, "DESCONTO_PROMOCIONAL",
         "O desconto promocional informado é maior que o desconto promocional máximo permitido."},
        {det->especial_ate, "DESCONTO_ESPECIAL",
         "O desconto especial informado é maior que o desconto especial máximo permitido."},
        {det->financeiro_ate, "DESCONTO_DUPLICATA",
         "O desconto financeiro informado é maior que o desconto financeiro máximo permitido."}};
    for (const auto& x : descontos)
      if (x.maximo != 0 && Num(d, x.campo) > x.maximo) Recusa(tmErro, x.mensagem);
  }
  // 30. Delivery place: one of the client's places listed in the window.
  if (det) {
    const rtl::Variant local = det->DBLookupComboBox2->KeyValue();
    data::TField* f = d.FieldByName("SEQUENCIAL_LOCAL_ENTREGA");
    if (!local.IsNull() && det->Q_LocalEntrega->Active() &&
        det->Q_LocalEntrega->Locate("SEQUENCIAL_LOCAL_ENTREGA", local))
      f->SetValue(det->Q_LocalEntrega->FieldByName("SEQUENCIAL_LOCAL_ENTREGA")->Value());
    else if (!f->IsNull())
      f->Clear();
  }
  // 31. Commercial section: one of the client's, or none.
  {
    const int secoes = TConsulta(
                           "SELECT COUNT(*) FROM ZELTA_VEN.SECAO_COMERCIAL_CLIENTE"
                           " WHERE CODIGO_CLIENTE = :C")
                           .Com("C", cliente)
                           .Valor()
                           .AsInteger();
    if (secoes > 0 && !Nulo(d, "ID_SECAO_COMERCIAL")) {
      if (!TConsulta("SELECT 1 FROM ZELTA_VEN.SECAO_COMERCIAL_CLIENTE WHERE CODIGO_CLIENTE = :C"
                     " AND ID_SECAO_COMERCIAL = :S")
               .Com("C", cliente)
               .Com("S", Valor(d, "ID_SECAO_COMERCIAL"))
               .Existe())
        Recusa(tmErro, "Seção inválida para o cliente informado !");
    } else if (!Nulo(d, "ID_SECAO_COMERCIAL")) {
      d.FieldByName("ID_SECAO_COMERCIAL")->Clear();
    }
  }
  // 32. SUFRAMA validity.
  {
    TConsulta c(
        "SELECT NVL(CAT.VALIDA_SUFRAMA, 0), C.SUFRAMA, C.DATA_VALIDADE_SUFRAMA"
        " FROM ZELTA_FIN.CLIENTE C, ZELTA_VEN.CATEGORIA_PEDIDO CAT"
        " WHERE C.CODIGO_CLIENTE = :C AND CAT.SEQUENCIAL_CATEGORIA_PEDIDO = :CAT");
    data::TQuery& q = c.Com("C", cliente).Com("CAT", categoria).Abre();
    if (!q.IsEmpty() && q.Fields()[0]->AsInteger() == 1 &&
        !rtl::Trim(q.Fields()[1]->AsString()).empty() && !q.Fields()[2]->IsNull() &&
        rtl::DateOf(DataServidor()) > rtl::DateOf(q.Fields()[2]->AsDateTime())) {
      if (det) det->Categoria_OK = false;
      Recusa(tmErro, "A data de validade SUFRAMA deste cliente venceu dia " +
                         rtl::FormatDateTime("dd/mm/yyyy", q.Fields()[2]->AsDateTime()) + "!" + CR +
                         "\n" +
                         "Atualize o cadastro do Cliente ou escolha outra Categoria de Pedido que "
                         "não valide clientes suframa.");
    }
  }
  // 33. A platform order already grouped by the order grouping.
  if (!novoPedido && !(det && det->modifica_item) && Num(d, "PEDIDO_PLATAFORMA") == 1) {
    const rtl::Variant usa = LeConfiguracao("utiliza_pedido_plataforma");
    if (!usa.IsNull() && rtl::Trim(usa.AsString()) == "1") {
      const std::string juncao =
          " FROM ZELTA_VEN.ITEM_DISTRIBUICAO_PEDIDO IDP JOIN ZELTA_VEN.DISTRIBUICAO_PEDIDO DP"
          "   ON DP.ID_DISTRIBUICAO_PEDIDO = IDP.ID_DISTRIBUICAO_PEDIDO";
      const int grupos = TConsulta("SELECT COUNT(*)" + juncao + " WHERE IDP.SEQUENCIAL_PEDIDO = :P")
                             .Com("P", pedido)
                             .Valor()
                             .AsInteger();
      const int abertos =
          TConsulta(
              "SELECT COUNT(*)" + juncao +
              " LEFT JOIN ZELTA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_PEDIDO = DP.SEQUENCIAL_PEDIDO"
              " WHERE IDP.SEQUENCIAL_PEDIDO = :P"
              "   AND (NS.SEQUENCIAL_NOTA_SAIDA IS NULL OR NVL(NS.SITUACAO, ' ') <> 'C')")
              .Com("P", pedido)
              .Valor()
              .AsInteger();
      if (grupos != 0 && abertos == 1)
        Recusa(tmErro,
               "Alteração não permitida! O Pedido já foi agrupado pelo programa de Agrupamento de "
               "Pedidos!");
    }
  }
  // 34. A billed order whose NF-e was sent.
  if (!novoPedido && Mudou(d, "SITUACAO")) {
    TConsulta c(
        "SELECT P.SITUACAO, NF.SITUACAO FROM ZELTA_VEN.PEDIDO P"
        " LEFT JOIN ZELTA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"
        " LEFT JOIN ZELTA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL"
        " WHERE P.SEQUENCIAL_PEDIDO = :P");
    data::TQuery& q = c.Com("P", pedido).Abre();
    if (!q.IsEmpty() && q.Fields()[0]->AsString() == "F" && q.Fields()[1]->AsString() != "D")
      Recusa(tmErro,
             "Alteração não permitida! O Pedido já foi faturado e a Nota Fiscal transmitida!");
  }
  // 35. Port of origin of an indirect export.
  if (det && det->Tab_Exp->TabVisible() && det->Q_Item_Pedido->Active() &&
      !det->Q_Item_Pedido->IsEmpty() && !Nulo(d, "SEQUENCIAL_PORTO")) {
    const rtl::Variant indireta =
        TConsulta(
            "SELECT NVL(VENDA_EXPORTACAO_INDIRETA, 0) FROM ZELTA_VEN.CATEGORIA_PEDIDO"
            " WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :C")
            .Com("C", categoria)
            .Valor();
    if (!indireta.IsNull() && indireta.AsFloat() > 0 &&
        !TConsulta("SELECT 1 FROM ZELTA_VEN.PORTO WHERE SEQUENCIAL_PORTO = :P")
             .Com("P", Valor(d, "SEQUENCIAL_PORTO"))
             .Existe()) {
      MostraMensagemEmDialogo({tmAviso, "",
                               "ATENÇÃO: O campo Porto de Origem na aba Exportação precisa ser "
                               "preenchido com um valor válido! Por favor verifique."});
      det->PageControl1->SetActivePage(det->Tab_Exp);
      Foca(det->DBEdit14);
      rtl::Abort();
    }
  }
  // 36. The client's registry situation: stored, never a refusal.
  if ((novoPedido || Mudou(d, "CODIGO_CLIENTE") || mudouCategoria) &&
      TF_DigitacaoPedidoDetalhe::ativaConsultaSEFAZ(categoria.IsNull() ? 0 : categoria.AsFloat())) {
    const std::string letra = consultarSituacaoClienteSefaz(Num(d, "CODIGO_CLIENTE"),
                                                            static_cast<double>(EmpresaLista()));
    d.FieldByName("SITUACAO_SINTEGRA")->SetAsString(letra);
    if (det) {
      det->txtSituacaoConsultaSefaz->SetCaption(letra == "F"   ? "HABILITADO PELO USUÁRIO"
                                                : letra == "H" ? "HABILITADO"
                                                : letra == "B" ? "NÃO HABILITADO - VENDA BLOQUEADA!"
                                                               : "Não foi possível consultar...");
      det->btnHabilitaPedido->SetEnabled(letra == "N");
    }
  }
  // 37. The remittance client's.
  if (novoPedido || Mudou(d, "CODIGO_CLIENTE_REMESSA") || mudouCategoria)
    ConsultaClienteNotaRemessaSituacaoSEFAZ();
  // 38. Team of a re-billing order.
  if (vFiltro_digitacao_pedido == "E" && Txt(d, "ORIGEM") == "R" && Nulo(d, "CODIGO_EQUIPE_VENDA"))
    Recusa(tmAviso, "Atenção! Informe a Equipe de Venda!");
  // 39. The commercial discount agreement of the order's keys.
  if (novoPedido || Mudou(d, "CODIGO_EMPRESA") || Mudou(d, "CODIGO_CLIENTE") ||
      Mudou(d, "CODIGO_REPRESENTANTE") || Mudou(d, "ID_ESPECIE_COBRANCA") ||
      Mudou(d, "SEQUENCIAL_CONDICAO_PAGAMENTO") || Mudou(d, "ID_SECAO_COMERCIAL")) {
    const std::string valores =
        " CASE WHEN NVL(CD.DESCONTO_FINANCEIRO, 0) > 0 THEN NVL(CD.DESCONTO_FINANCEIRO, 0)"
        "  ELSE NVL(CD.DESCONTO_INSTRUCAO, 0) END VALOR,"
        " CASE WHEN NVL(CD.DESCONTO_FINANCEIRO, 0) > 0 THEN CD.DESCONTO_FINANCEIRO_ACRESCIDO"
        "  ELSE CD.DESCONTO_INSTRUCAO_ACRESCIDO END ACRESCER,"
        " CD.CODIGO_EMPRESA, CD.CODIGO_CLIENTE, CD.CODIGO_REPRESENTANTE, CD.SEQ_ESPECIE_COBRANCA,"
        " CD.SEQ_CONDICAO_PAGAMENTO";
    const std::string chaves =
        " AND (CD.CODIGO_EMPRESA IS NULL OR CD.CODIGO_EMPRESA = :E)"
        " AND (CD.CODIGO_REPRESENTANTE IS NULL OR CD.CODIGO_REPRESENTANTE = :R)"
        " AND (CD.SEQ_ESPECIE_COBRANCA IS NULL OR CD.SEQ_ESPECIE_COBRANCA = :ESP)"
        " AND (CD.SEQ_CONDICAO_PAGAMENTO IS NULL OR CD.SEQ_CONDICAO_PAGAMENTO = :CP)"
        " AND (:S = 0 OR CD.ID_SECAO_COMERCIAL = :S)";
    // Empty keys first, then the greater, as the agreements were always ranked.
    std::string ordem = " ORDER BY ACORDOS.ORIGEM";
    for (const char* c : {"CODIGO_EMPRESA", "CODIGO_CLIENTE", "CODIGO_REPRESENTANTE",
                          "SEQ_ESPECIE_COBRANCA", "SEQ_CONDICAO_PAGAMENTO"})
      ordem += std::string(", CASE WHEN ACORDOS.") + c + " IS NULL THEN 0 ELSE 1 END, ACORDOS." +
               c + " DESC";
    TConsulta a("SELECT ACORDOS.VALOR, ACORDOS.ACRESCER FROM (SELECT 0 ORIGEM," + valores +
                " FROM ZELTA_VEN.CONDICAO_DESCONTO CD"
                " WHERE (CD.CODIGO_CLIENTE IS NULL OR CD.CODIGO_CLIENTE = :C)" +
                chaves + " UNION ALL SELECT 1 ORIGEM," + valores +
                " FROM ZELTA_VEN.CONDICAO_DESCONTO CD JOIN ZELTA_FIN.CLIENTE M"
                "  ON M.CODIGO_CLIENTE = CD.CODIGO_CLIENTE"
                " WHERE NVL(CD.INCLUIR_REDE, 0) = 1"
                "   AND M.CGC = (SELECT O.CGC_MATRIZ FROM ZELTA_FIN.CLIENTE O WHERE "
                "O.CODIGO_CLIENTE = :C)" +
                chaves + ") ACORDOS" + ordem);
    const rtl::Variant secao = Valor(d, "ID_SECAO_COMERCIAL");
    data::TQuery& q = a.Com("E", Valor(d, "CODIGO_EMPRESA"))
                          .Com("C", cliente)
                          .Com("R", representante)
                          .Com("ESP", especie)
                          .Com("CP", Valor(d, "SEQUENCIAL_CONDICAO_PAGAMENTO"))
                          .Com("S", secao.IsNull() ? rtl::Variant(0) : secao)
                          .Abre();
    data::TField* valor = d.FieldByName("CONDICAO_DESCONTO_VALOR");
    data::TField* acrescer = d.FieldByName("CONDICAO_DESCONTO_ACRESCER");
    if (q.IsEmpty()) {
      valor->Clear();
      acrescer->Clear();
    } else {
      valor->SetValue(q.FieldByName("VALOR")->Value());
      acrescer->SetValue(q.FieldByName("ACRESCER")->Value());
    }
  }
  // 40. Return note.
  if (Nulo(d, "NOTA_DEVOLUCAO") && det && det->pnlNotaDevolucao->Visible()) {
    MostraMensagemEmDialogo({tmErro, "",
                             "Atenção! Categoria utilizada exige que a nota de devolução seja "
                             "informada! Por Favor verifique!"});
    Foca(det->DBNotaDevolucao);
    rtl::Abort();
  }
  // 41. Sales sector of the region.
  if (Num(d, "SEQUENCIAL_REGIAO_VENDA") != 0)
    d.FieldByName("SEQUENCIAL_SETOR_VENDA")
        ->SetValue(BuscaValor("ZELTA_FIN.REGIAO_VENDA", "SEQUENCIAL_SETOR_VENDA",
                              "SEQUENCIAL_REGIAO_VENDA", Valor(d, "SEQUENCIAL_REGIAO_VENDA")));
  // 42. The store-chain split of the items goes when the distribution is switched off.
  if (!novoPedido && Num(d, "DISTRIBUICAO_REDE") == 0) {
    data::TField* f = d.FieldByName("DISTRIBUICAO_REDE");
    if (!f->OldValue().IsNull() && f->OldValue().AsFloat() == 1)
      TConsulta(
          "DELETE FROM ZELTA_VEN.PEDIDO_DISTRIBUICAO_REDE WHERE SEQUENCIAL_ITEM_PEDIDO IN"
          " (SELECT IT.SEQUENCIAL_ITEM_PEDIDO FROM ZELTA_VEN.ITEM_PEDIDO IT"
          "   WHERE IT.SEQUENCIAL_PEDIDO = :P)")
          .Com("P", pedido)
          .Executa();
  }
  // 43. Delivery date asked by the export layout.
  {
    const int layout = static_cast<int>(Num(*Q_Parametros, "LAYOUT_EXPORTACAO_DADOS"));
    if ((layout == 3 || layout == 5) && Nulo(d, "DATA_ENTREGA")) {
      MostraMensagemEmDialogo({tmInformacao, "", "É necessário informar a data de entrega!"});
      if (det) {
        det->CheckBox1->SetChecked(true);
        Foca(det->AdrockDBDateTimeEdit1);
      }
      rtl::Abort();
    }
  }
  // 44. and 45. Active client and agent.
  if (Num(d, "CODIGO_CLIENTE") != 0) {
    rtl::Variant ent = BuscaValor("ZELTA_FIN.CLIENTE", "ID_ENTIDADE", "CODIGO_CLIENTE", cliente);
    if (ent.IsNull() || EntidadeAtiva(ent.AsInteger()) != 1)
      Recusa(tmErro,
             "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de "
             "Entidades! ");
  }
  {
    rtl::Variant ent = BuscaValor("ZELTA_FIN.REPRESENTANTE", "ID_ENTIDADE", "CODIGO_REPRESENTANTE",
                                  Valor(d, "CODIGO_REPRESENTANTE"));
    if (ent.IsNull() || EntidadeAtiva(ent.AsInteger()) != 1)
      Recusa(tmErro,
             "Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de "
             "Entidades! ");
  }
  // 46. Freight charged to the client only for modalities 0 and 3.
  {
    const int m = static_cast<int>(Num(d, "CODIGO_MODALIDADE_FRETE"));
    if (m != 0 && m != 3 && Num(d, "COBRAR_FRETE_VENDA") == 1)
      Recusa(
          tmErro,
          "Atenção! Só é permitido cobrar frete do cliente caso a modalidade for ZERO ou TRÊS! ");
  }
}

void TF_DigitacaoPedido::MainTableAfterPost() {
  if (vSelecao) {
    vSelecao = false;
    return;
  }
  if (!validarGravacaoPedido) return;
  Ativa_Desativa_Botoes();
  TF_DigitacaoPedidoDetalhe* det = Detalhe;
  if (!det) return;
  data::TDataSet& d = *MainTable;
  det->DBEdit5->SetEnabled(false);
  det->DBEdit5->SetColor(clBtnFace);
  det->B_TabelaPreco->SetEnabled(false);
  if (det->CheckBox1->Checked()) {
    const int dias = static_cast<int>(Num(*Q_Parametros, "DIAS_MAXIMO_ENTREGA"));
    const bool uteis = Txt(*Q_Parametros, "TIPO_DIAS") == "U";
    const rtl::TDateTime emissao = rtl::DateOf(Valor(d, "DATA_EMISSAO").AsDateTime());
    const rtl::TDateTime limite = uteis ? somarDiasUteis(dias, emissao) : emissao + dias;
    const rtl::Variant entrega = Valor(d, "DATA_ENTREGA");
    if (!entrega.IsNull() &&
        (rtl::DateOf(entrega.AsDateTime()) > limite || emissao > rtl::DateOf(entrega.AsDateTime())))
      Recusa(tmErro, "Data de Entrega ultrapassou o limite permitido de " + std::to_string(dias) +
                         " dias" + (uteis ? " úteis" : "") +
                         "! Verificar o Parametro \"Dias Máximo Entrega\" nos cadastro de "
                         "Parametro Comercial!");
  } else {
    for (TWinControl* c : std::initializer_list<TWinControl*>{
             det->DBEdit1, det->dbEquipeVenda, det->Panel_AgenteCliente, det->PageControl1})
      if (c && c->CanFocus()) {
        Foca(c);
        break;
      }
  }
  vSelecao = false;
}
