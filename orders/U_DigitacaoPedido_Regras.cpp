// The header rules of an order, run when the order detail window posts the list's current
// row, and the delivery-date check after the post. A refused rule shows its message and stops
// the post silently; the detail window's save then rolls its transaction back.
#include "frame/DataModuleLibrary.h"
#include "frame/Mensagens.h"
#include "frame/U_ZELTA.h"
#include "orders/U_DigitacaoPedido.h"
#include "orders/U_DigitacaoPedidoDetalhe.h"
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

// The three address checks of a postal code (client entity, client).
void ConfereEndereco(const rtl::Variant& cep, const std::string& semCep,
                     const std::string& semCidade) {
  if (cep.IsNull() || rtl::Trim(cep.AsString()).empty()) Recusa(tmAviso, semCep);
  TConsulta c(
      "SELECT CI.ID_CIDADE, CI.DESCRICAO, CI.CODIGO FROM ZELTA_FIN.CEP CE"
      " LEFT JOIN ZELTA_FIN.CIDADE CI ON CI.ID_CIDADE = CE.CODIGO_CIDADE WHERE CE.CEP = :CEP");
  data::TQuery& q = c.Com("CEP", cep).Abre();
  if (q.IsEmpty() || q.Fields()[0]->IsNull())
    Recusa(tmAviso, semCidade + CR + "CEP: " + cep.AsString());
  if (q.Fields()[2]->IsNull())
    Recusa(tmAviso, "Verifique o cadastro de cidade!" + CR +
                        "Código do município no IBGE não informado!" + CR + "Cidade: " +
                        q.Fields()[0]->AsString() + " - " + q.Fields()[1]->AsString());
}

}  // namespace

void TF_DigitacaoPedido::MainTableBeforePost() {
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
    d.FieldByName("TIPO_FRETE")->SetAsString(
        !Nulo(d, "CODIGO_MODALIDADE_FRETE") && (m == 1 || m == 2 || m == 4) ? "F" : "C");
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
                 categoria.AsString() + " e destino " + destino + CR + "Grupo ICMS: " + grupo +
                 CR + "Produtos: " + CR + lista,
             Caption());
  }
  // 4. and 5. Addresses of the client's entity and of the client.
  if (!cliente.IsNull()) {
    TConsulta e(
        "SELECT E.CEP FROM ZELTA_VEN.ENTIDADE E JOIN ZELTA_FIN.CLIENTE C"
        "  ON C.ID_ENTIDADE = E.ID_ENTIDADE WHERE E.CODIGO_ENTIDADE = :C");
    data::TQuery& q = e.Com("C", cliente).Abre();
    if (!q.IsEmpty()) {
      q.Last();
      ConfereEndereco(q.Fields()[0]->Value(),
                      "Verifique o cadastro de entidade!" + CR +
                          "CEP da entidade do cliente não informado!",
                      "Verifique o cadastro de CEP!" + CR +
                          "Cidade não informada para o CEP da entidade do cliente!");
    }
    TConsulta c("SELECT CEP FROM ZELTA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :C");
    data::TQuery& qc = c.Com("C", cliente).Abre();
    if (!qc.IsEmpty())
      ConfereEndereco(qc.Fields()[0]->Value(),
                      "Verifique o detalhe do cliente no cadastro de entidade!" + CR +
                          "CEP do cliente não informado!",
                      "Verifique o cadastro de CEP!" + CR +
                          "Cidade não informada para o CEP do cliente!");
  }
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
      MostraMensagemEmDialogo(
          {tmInformacao, "",
           "O usuário \"" + UsuarioAtual() + "\" não possui permissão de cadastro de pedidos" +
               CR + "na Equipe de Venda informada ou a equipe de venda não existe." + CR + CR +
               "Informe uma Equipe de Venda válida!"});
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
      if (det) Foca(det->DBEdit1->CanFocus() ? static_cast<TWinControl*>(det->DBEdit1)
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
  // 12. Blocked client (card payments are checked apart). The remittance client's block by
  // reason is not recorded in this version's block history.
  if (!cartao) {
    TConsulta q(
        "SELECT TIPO FROM ZELTA_FIN.HISTORICO_BLOQUEIO_CLIENTE"
        " WHERE CODIGO_CLIENTE = :C ORDER BY DATA DESC, ID_HISTORICO_BLOQUEIO DESC");
    data::TQuery& r = q.Com("C", cliente).Abre();
    if (!r.IsEmpty() && r.Fields()[0]->AsString() == "B")
      Recusa(tmErro, "Não é possível realizar esta operação com um Cliente Bloqueado!");
  }
  // 14. The client belongs to the representative.
  if (!TConsulta(
           "SELECT 1 FROM ZELTA_FIN.CLIENTE_REPRESENTANTE WHERE CODIGO_CLIENTE = :C"
           " AND CODIGO_REPRESENTANTE = :R")
           .Com("C", cliente)
           .Com("R", Valor(d, "CODIGO_REPRESENTANTE"))
           .Existe())
    Recusa(tmErro, "Esse Cliente não é deste Representante!");
  // 18. to 20. Payment condition: its id, the client's situation, its instalments.
  if (!Nulo(d, "CODIGO_CONDICAO_PAGAMENTO"))
    d.FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")
        ->SetValue(BuscaValor("ZELTA_VEN.CONDICAO_PAGAMENTO", "SEQUENCIAL_CONDICAO_PAGAMENTO",
                              "CODIGO_CONDICAO_PAGAMENTO", Valor(d, "CODIGO_CONDICAO_PAGAMENTO")));
  const rtl::Variant condicao = Valor(d, "SEQUENCIAL_CONDICAO_PAGAMENTO");
  if (!TConsulta(
           "SELECT 1 FROM ZELTA_FIN.CONDICAO_SITUACAO CS JOIN ZELTA_FIN.CLIENTE C"
           "  ON C.SEQUENCIAL_SITUACAO_CLIENTE = CS.SEQUENCIAL_SITUACAO_CLIENTE"
           " WHERE CS.SEQUENCIAL_CONDICAO_PAGAMENTO = :CP AND C.CODIGO_CLIENTE = :C"
           "   AND EXISTS (SELECT 1 FROM ZELTA_VEN.PARCELA_CONDICAO PC"
           "     WHERE PC.SEQUENCIAL_CONDICAO_PAGAMENTO = CS.SEQUENCIAL_CONDICAO_PAGAMENTO)")
           .Com("CP", condicao)
           .Com("C", cliente)
           .Existe())
    Recusa(tmErro, "Esta Condição de Pagamento não é autorizada para este Cliente!");
  if (!TConsulta(
           "SELECT 1 FROM ZELTA_VEN.PARCELA_CONDICAO WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = :CP")
           .Com("CP", condicao)
           .Existe())
    Recusa(tmErro, "Esta Condição de Pagamento não possui parcelas cadastradas !");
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
  // 27. and 28. The client's credit and per-order limits are not checked in this version: an
  // order with a value cannot be saved unchecked.
  if (!cartao && (novoPedido ? Num(d, "VALOR_TOTAL") != 0
                             : (Mudou(d, "VALOR_TOTAL") || Mudou(d, "CODIGO_CLIENTE") ||
                                mudouCategoria)) &&
      Num(d, "VALOR_TOTAL") > 0)
    Recusa(tmAviso,
           "O pedido tem valor e o limite de crédito do cliente ainda não é verificado nesta "
           "versão. O pedido não foi gravado.",
           ".:: Advertência ::.");
  if (!cartao && Num(d, "VALOR_TOTAL") > 0)
    Recusa(tmAviso,
           "O pedido tem valor e o limite por pedido do cliente ainda não é verificado nesta "
           "versão. O pedido não foi gravado.",
           ".:: Advertência ::.");
  // 29. Discount ceilings are not known in this version: a discount cannot be saved unchecked.
  for (const char* c : {"DESCONTO_PROMOCIONAL", "DESCONTO_ESPECIAL", "DESCONTO_DUPLICATA"})
    if (Num(d, c) > 0)
      Recusa(tmErro,
             "O desconto informado ainda não pode ser conferido com o desconto máximo permitido "
             "nesta versão. Grave o pedido sem desconto.");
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
  // 34. A billed order whose NF-e was sent.
  if (!novoPedido && Mudou(d, "SITUACAO")) {
    TConsulta c(
        "SELECT P.SITUACAO, NF.SITUACAO FROM ZELTA_VEN.PEDIDO P"
        " LEFT JOIN ZELTA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"
        " LEFT JOIN ZELTA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL"
        " WHERE P.SEQUENCIAL_PEDIDO = :P");
    data::TQuery& q = c.Com("P", pedido).Abre();
    if (!q.IsEmpty() && q.Fields()[0]->AsString() == "F" && q.Fields()[1]->AsString() != "D")
      Recusa(tmErro, "Alteração não permitida! O Pedido já foi faturado e a Nota Fiscal transmitida!");
  }
  // 36. and 37. The registry situation of the client and the remittance client is not consulted
  // in this version: a category that asks for it cannot be saved unchecked.
  if ((novoPedido || Mudou(d, "CODIGO_CLIENTE") || mudouCategoria ||
       Mudou(d, "CODIGO_CLIENTE_REMESSA")) &&
      TF_DigitacaoPedidoDetalhe::ativaConsultaSEFAZ(categoria.IsNull() ? 0 : categoria.AsFloat()))
    Recusa(tmAviso,
           "A categoria do pedido exige a consulta da situação cadastral do cliente na SEFAZ, que "
           "ainda não é feita nesta versão. O pedido não foi gravado.");
  // 38. Team of a re-billing order.
  if (vFiltro_digitacao_pedido == "E" && Txt(d, "ORIGEM") == "R" && Nulo(d, "CODIGO_EQUIPE_VENDA"))
    Recusa(tmAviso, "Atenção! Informe a Equipe de Venda!");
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
    rtl::Variant ent = BuscaValor("ZELTA_FIN.REPRESENTANTE", "ID_ENTIDADE",
                                  "CODIGO_REPRESENTANTE", Valor(d, "CODIGO_REPRESENTANTE"));
    if (ent.IsNull() || EntidadeAtiva(ent.AsInteger()) != 1)
      Recusa(tmErro,
             "Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de "
             "Entidades! ");
  }
  // 46. Freight charged to the client only for modalities 0 and 3.
  {
    const int m = static_cast<int>(Num(d, "CODIGO_MODALIDADE_FRETE"));
    if (m != 0 && m != 3 && Num(d, "COBRAR_FRETE_VENDA") == 1)
      Recusa(tmErro,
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
    for (TWinControl* c : std::initializer_list<TWinControl*>{det->DBEdit1, det->dbEquipeVenda,
                                                              det->Panel_AgenteCliente,
                                                              det->PageControl1})
      if (c && c->CanFocus()) {
        Foca(c);
        break;
      }
  }
  vSelecao = false;
}
