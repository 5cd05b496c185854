// The re-billing order record of the returns wizard: what it reads, how a new header is
// numbered and defaulted, how it is written, and the checks of every post.
#include <regex>

#include "frame/routines/Consulta.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/Mensagens.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/SysUtils.h"
#include "returns/U_DevolucaoMercadoriaAssistente.h"

using namespace vcl;

namespace {

const std::string CR = "\r";

[[noreturn]] void Recusa(TTipoMensagem tipo, const std::string& texto) {
  MostraEPara({tipo, "", texto});
}

double Num(data::TDataSet& d, const char* campo) {
  data::TField* f = d.FieldByName(campo);
  return f->IsNull() ? 0 : f->AsFloat();
}

rtl::Variant Valor(data::TDataSet& d, const char* campo) {
  return d.FieldByName(campo)->Value();
}

bool Existe(const std::string& sql, TValoresConsulta valores) {
  return !ValorConsulta(sql, valores).IsNull();
}

}  // namespace

// What the header shows of its items, invoices and agent. The order's value is kept apart
// from the order row's own VALOR_TOTAL.
#define kValorTotal \
  "(SELECT NVL(SUM(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN NVL(I.QUANTIDADE, 0)" \
  " * NVL(PR.PESO_LIQUIDO, 0) * NVL(I.VALOR_UNITARIO, 0) ELSE NVL(I.QUANTIDADE, 0)" \
  " * NVL(I.VALOR_UNITARIO, 0) END), 0) FROM ZELTA_VEN.ITEM_PEDIDO I, ZELTA_VEN.PRODUTO PR" \
  " WHERE PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO AND I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)"
#define kPeso \
  "(SELECT NVL(SUM(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'P' THEN NVL(I.QUANTIDADE, 0)" \
  " ELSE NVL(PR.PESO_LIQUIDO, 0) * NVL(I.QUANTIDADE, 0) END), 0)" \
  " FROM ZELTA_VEN.ITEM_PEDIDO I, ZELTA_VEN.PRODUTO PR" \
  " WHERE PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO AND I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)"
#define kPedidoMinimo \
  "(SELECT NVL(MAX(X.PEDIDO_MINIMO), 0) FROM ZELTA_FIN.ESPECIE_COBRANCA_REPRES X" \
  " WHERE X.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE" \
  " AND X.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA)"
#define kQuantiaItens \
  "(SELECT COUNT(*) FROM ZELTA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)"
#define kNotas \
  "(SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)"

void TF_DevolucaoMercadoriaAssistente::MontaPedido() {
  Q_Pedido = Own<data::TQuery>(this, "Q_Pedido", "TQuery");
  Q_Pedido->SetDatabase(&Database1());
  Q_Pedido->SetSQLText(
      "SELECT P.*, TRUNC(P.DATA_EMISSAO) EMISSAO, RV.DESCRICAO REGIAO_VENDA,"
      " EC.CODIGO_ENTIDADE CODIGO_ENTIDADE_CLIENTE, C.CGC CGC_CLIENTE,"
      " C.NOME_FANTAZIA NOME_FANTASIA_CLIENTE, C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE,"
      " C.SEQUENCIAL_SITUACAO_CLIENTE, TP.NUMERO_TABELA, TP.DESCRICAO DESCRICAO_TABELA_PRECO,"
      " CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO DESCRICAO_CONDICAO_PAGAMENTO,"
      " ER.CODIGO_ENTIDADE CODIGO_ENTIDADE_REPRESENTANTE,"
      " R.RAZAO_SOCIAL RAZAO_SOCIAL_REPRESENTANTE, R.NOME_FANTASIA NOME_FANTASIA_REPRESENTANTE,"
      " ECB.DESCRICAO DESCRICAO_ESPECIE_COBRANCA, CAT.DESCRICAO DESCRICAO_CATEGORIA,"
      " EMP.RAZAO_SOCIAL, EV.DESCRICAO DESCRICAO_EQUIPE_VENDA,"
      " SC.DESCRICAO DESCRICAO_SECAO_COMERCIAL, TC.NUMERO_TABELA TABELA_CLIENTE,"
      " RO.NUMERO_LACRE, R.PERCENTUAL_LIMITE_PEDIDO, "
      kPedidoMinimo " PEDIDO_MINIMO, " kQuantiaItens " QUANTIA_ITENS, " kNotas " NOTA_SAIDA, "
      kPeso " PESO, " kPeso " TOTAL_PESO, " kValorTotal " VALOR_TOTAL_GERAL, 1 TOTAL_PEDIDO,"
      " CASE WHEN " kQuantiaItens " > 0 AND " kValorTotal " >= " kPedidoMinimo
      " THEN 'C' ELSE 'E' END SITUACAO_PEDIDO,"
      " CASE WHEN " kNotas " > 0 THEN 'FATURADO' WHEN P.SEQUENCIAL_ROMANEIO IS NULL"
      " THEN 'ABERTO' ELSE 'EXPEDIDO' END CONDICAO_PEDIDO"
      " FROM ZELTA_VEN.PEDIDO P, ZELTA_FIN.REGIAO_VENDA RV, ZELTA_FIN.CLIENTE C,"
      " ZELTA_VEN.ENTIDADE EC, ZELTA_VEN.TABELA_PRECO TP, ZELTA_VEN.CONDICAO_PAGAMENTO CP,"
      " ZELTA_FIN.REPRESENTANTE R, ZELTA_VEN.ENTIDADE ER, ZELTA_FIN.ESPECIE_COBRANCA ECB,"
      " ZELTA_VEN.CATEGORIA_PEDIDO CAT, ZELTA_FIS.EMPRESA EMP, ZELTA_VEN.EQUIPE_VENDA EV,"
      " ZELTA_VEN.SECAO_COMERCIAL SC, ZELTA_VEN.TABELA_PRECO TC, ZELTA_VEN.ROMANEIO RO"
      " WHERE RV.SEQUENCIAL_REGIAO_VENDA(+) = P.SEQUENCIAL_REGIAO_VENDA"
      " AND C.CODIGO_CLIENTE(+) = P.CODIGO_CLIENTE AND EC.ID_ENTIDADE(+) = C.ID_ENTIDADE"
      " AND TP.SEQUENCIAL_TABELA_PRECO(+) = P.SEQUENCIAL_TABELA_PRECO"
      " AND CP.SEQUENCIAL_CONDICAO_PAGAMENTO(+) = P.SEQUENCIAL_CONDICAO_PAGAMENTO"
      " AND R.CODIGO_REPRESENTANTE(+) = P.CODIGO_REPRESENTANTE"
      " AND ER.ID_ENTIDADE(+) = R.ID_ENTIDADE"
      " AND ECB.ID_ESPECIE_COBRANCA(+) = P.ID_ESPECIE_COBRANCA"
      " AND CAT.SEQUENCIAL_CATEGORIA_PEDIDO(+) = P.SEQUENCIAL_CATEGORIA_PEDIDO"
      " AND EMP.CODIGO_EMPRESA(+) = P.CODIGO_EMPRESA"
      " AND EV.ID_EQUIPE_VENDA(+) = P.ID_EQUIPE_VENDA"
      " AND SC.ID_SECAO_COMERCIAL(+) = P.ID_SECAO_COMERCIAL"
      " AND TC.SEQUENCIAL_TABELA_PRECO(+) = C.SEQUENCIAL_TABELA_PRECO"
      " AND RO.SEQUENCIAL_ROMANEIO(+) = P.SEQUENCIAL_ROMANEIO"
      " AND P.SEQUENCIAL_PEDIDO > 0 AND P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"
      " AND NVL(P.SITUACAO, 'A') <> 'C'");
  Q_Pedido->ParamByName("SEQUENCIAL_PEDIDO")->SetDataType(data::ftFloat);
  Q_Pedido->AfterOpen = [](data::TDataSet& d) {
    d.FieldByName("VALOR_TOTAL_GERAL")->SetDisplayFormat(",0.00");
    d.FieldByName("TOTAL_PESO")->SetDisplayFormat(",0.0");
  };
  UPD_Pedido = Own<data::TUpdateSQL>(this, "UPD_Pedido", "TUpdateSQL");
  UPD_Pedido->SetInsertSQL(
      {"INSERT INTO ZELTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA,",
       " DATA_EMISSAO, SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_CLIENTE, SEQUENCIAL_TABELA_PRECO,",
       " SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_REPRESENTANTE, DATA_CHEGADA,",
       " DESCONTO_PROMOCIONAL, DESCONTO_CONCEDIDO, DESCONTO_DUPLICATA, DESCONTO_ESPECIAL,",
       " PEDIDO_CLIENTE, OBSERVACAO, OBSERVACAO_NOTA, USUARIO_DIGITACAO, FORMA_PEDIDO,",
       " ID_ESPECIE_COBRANCA, SITUACAO, MERCADO, ORDEM_CARREGAMENTO, SEQUENCIAL_REGIAO_VENDA,",
       " DATA_CANCELAMENTO, DATA_ENTREGA, ID_SECAO_COMERCIAL, ID_EQUIPE_VENDA)",
       " VALUES (:SEQUENCIAL_PEDIDO, :NUMERO_PEDIDO, :CODIGO_EMPRESA, :DATA_EMISSAO,",
       " :SEQUENCIAL_CATEGORIA_PEDIDO, :CODIGO_CLIENTE, :SEQUENCIAL_TABELA_PRECO,",
       " :SEQUENCIAL_CONDICAO_PAGAMENTO, :CODIGO_REPRESENTANTE, :DATA_CHEGADA,",
       " NVL(:DESCONTO_PROMOCIONAL, 0), NVL(:DESCONTO_CONCEDIDO, 0), NVL(:DESCONTO_DUPLICATA, 0),",
       " NVL(:DESCONTO_ESPECIAL, 0), NVL(:PEDIDO_CLIENTE, 'S/N'), :OBSERVACAO, :OBSERVACAO_NOTA,",
       " :USUARIO_DIGITACAO, :FORMA_PEDIDO, :ID_ESPECIE_COBRANCA, :SITUACAO, :MERCADO,",
       " :ORDEM_CARREGAMENTO, :SEQUENCIAL_REGIAO_VENDA, :DATA_CANCELAMENTO, :DATA_ENTREGA,",
       " :ID_SECAO_COMERCIAL, :ID_EQUIPE_VENDA)"});
  UPD_Pedido->SetModifySQL(
      {"UPDATE ZELTA_VEN.PEDIDO SET DATA_EMISSAO = :DATA_EMISSAO,",
       " SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO,",
       " CODIGO_CLIENTE = :CODIGO_CLIENTE, SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO,",
       " SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO,",
       " CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE, COMISSAO = NVL(:COMISSAO, 0),",
       " DATA_CHEGADA = :DATA_CHEGADA, SEQUENCIAL_COTA = :SEQUENCIAL_COTA,",
       " SEQUENCIAL_REDESPACHO = :SEQUENCIAL_REDESPACHO,",
       " DESCONTO_PROMOCIONAL = NVL(:DESCONTO_PROMOCIONAL, 0),",
       " DESCONTO_CONCEDIDO = NVL(:DESCONTO_CONCEDIDO, 0),",
       " DESCONTO_DUPLICATA = NVL(:DESCONTO_DUPLICATA, 0),",
       " DESCONTO_ESPECIAL = NVL(:DESCONTO_ESPECIAL, 0),",
       " PEDIDO_CLIENTE = NVL(:PEDIDO_CLIENTE, 'S/N'),",
       " PREFERENCIA_FATURAMENTO = :PREFERENCIA_FATURAMENTO, MERCADO = NVL(:MERCADO, 'I'),",
       " OBSERVACAO = :OBSERVACAO, OBSERVACAO_NOTA = :OBSERVACAO_NOTA, VALOR_FRETE = :VALOR_FRETE,",
       " CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO,",
       " CODIGO_NATUREZA_REMESSA = :CODIGO_NATUREZA_REMESSA,",
       " USUARIO_DIGITACAO = :USUARIO_DIGITACAO, FORMA_PEDIDO = :FORMA_PEDIDO,",
       " ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA,",
       " SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA,",
       " DATA_CANCELAMENTO = :DATA_CANCELAMENTO, DATA_ENTREGA = :DATA_ENTREGA,",
       " ID_SECAO_COMERCIAL = :ID_SECAO_COMERCIAL, ID_EQUIPE_VENDA = :ID_EQUIPE_VENDA",
       " WHERE SEQUENCIAL_PEDIDO = :OLD_SEQUENCIAL_PEDIDO"});
  UPD_Pedido->SetDeleteSQL(
      {"DELETE FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :OLD_SEQUENCIAL_PEDIDO"});
  Q_Pedido->SetCachedUpdates(true);
  Q_Pedido->SetUpdateObject(UPD_Pedido);
  Q_Pedido->AfterInsert = [this](data::TDataSet& d) { Q_PedidoAfterInsert(d); };
  Q_Pedido->BeforePost = [this](data::TDataSet& d) { Q_PedidoBeforePost(d); };
  DS_Pedido = Own<data::TDataSource>(this, "DS_Pedido", "TDataSource");
  DS_Pedido->SetDataSet(Q_Pedido);
  I_OcorrenciaPedido = Own<data::TQuery>(this, "I_OcorrenciaPedido", "TQuery");
  I_OcorrenciaPedido->SetDatabase(&Database1());
  I_OcorrenciaPedido->SetSQLText(
      "INSERT INTO ZELTA_VEN.OCORRENCIA_PEDIDO (ID_OCORRENCIA_PEDIDO, SEQUENCIAL_PEDIDO,"
      " CODIGO_EMPRESA, DATA_ULT_ALTERACAO, DATA_PEDIDO, STATUS_PEDIDO, STATUS_FATURAMENTO,"
      " USUARIO_ULT_ALT_PEDIDO) VALUES (:id_ocorrencia_pedido, :sequencial_pedido,"
      " :codigo_empresa, SYSDATE, SYSDATE, 0, 0, :usuario_ult_alt_pedido)");
}

#undef kValorTotal
#undef kPeso
#undef kPedidoMinimo
#undef kQuantiaItens
#undef kNotas

std::string TF_DevolucaoMercadoriaAssistente::SequenciaPedido() {
  const rtl::Variant lida =
      ValorConsulta("SELECT SQ_PEDIDO FROM ZELTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :E",
                    {{"E", rtl::Variant(Contexto ? Contexto->Empresa() : 0.0)}});
  const std::string nome = lida.IsNull() || rtl::Trim(lida.AsString()).empty()
                               ? "ZELTA_Ven.SQ_Pedido"
                               : rtl::Trim(lida.AsString());
  // The name goes into the statement: only a schema and a sequence name are taken.
  static const std::regex qualificado(R"([A-Za-z][A-Za-z0-9_$#]*\.[A-Za-z][A-Za-z0-9_$#]*)");
  if (!std::regex_match(nome, qualificado))
    Recusa(tmErro, "A sequência de pedidos \"" + nome +
                       "\" informada nos parâmetros da empresa é inválida! Informe o esquema e o"
                       " nome de uma sequência existente.");
  return nome;
}

void TF_DevolucaoMercadoriaAssistente::Q_PedidoAfterInsert(data::TDataSet& d) {
  const std::string sequencia = SequenciaPedido();
  std::int64_t numero = 0;
  try {
    // A save point of its own: a missing sequence leaves the return's transaction usable.
    data::EmPasso(Database1(), [&] { numero = ProximoSequencial(sequencia); });
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const std::exception&) {
    Recusa(tmErro, "A sequência de pedidos \"" + sequencia +
                       "\" informada nos parâmetros da empresa não existe!");
  }
  pedido = static_cast<double>(numero);
  const double empresa = Contexto ? Contexto->Empresa() : 0;
  d.FieldByName("SEQUENCIAL_PEDIDO")->SetAsFloat(pedido);
  d.FieldByName("CODIGO_EMPRESA")->SetAsFloat(empresa);
  d.FieldByName("USUARIO_DIGITACAO")->SetAsString(UsuarioAtual());
  d.FieldByName("MERCADO")->SetAsString("I");
  d.FieldByName("SITUACAO")->SetAsString("A");
  d.FieldByName("DATA_CHEGADA")->SetAsDateTime(rtl::Date());
  d.FieldByName("DATA_EMISSAO")->SetAsDateTime(rtl::Date());
  d.FieldByName("NUMERO_PEDIDO")->SetAsString(rtl::FormatFloat("0", pedido));
  d.FieldByName("ORDEM_CARREGAMENTO")->SetAsInteger(0);
  const rtl::Variant controla = LeConfiguracao("controla_numeracao_pedido");
  v_controla_numeracao_pedido = controla.IsNull() ? 0 : static_cast<int>(controla.AsInteger());
  if (v_controla_numeracao_pedido == 1) {
    I_OcorrenciaPedido->ParamByName("id_ocorrencia_pedido")
        ->SetAsFloat(static_cast<double>(ProximoSequencial("ZELTA_VEN.SQ_OCORRENCIA_PEDIDO")));
    I_OcorrenciaPedido->ParamByName("sequencial_pedido")->SetAsFloat(pedido);
    I_OcorrenciaPedido->ParamByName("codigo_empresa")->SetAsFloat(empresa);
    I_OcorrenciaPedido->ParamByName("usuario_ult_alt_pedido")->SetAsString(UsuarioAtual());
    I_OcorrenciaPedido->ExecSQL();
  }
}

void TF_DevolucaoMercadoriaAssistente::Q_PedidoBeforePost(data::TDataSet& d) {
  const rtl::Variant cliente = Valor(d, "CODIGO_CLIENTE");
  const rtl::Variant representante = Valor(d, "CODIGO_REPRESENTANTE");
  const rtl::Variant empresa = Valor(d, "CODIGO_EMPRESA");
  const std::string usuario = UsuarioAtual();
  // 1. The agent's order form.
  d.FieldByName("FORMA_PEDIDO")
      ->SetValue(BuscaValor("ZELTA_FIN.REPRESENTANTE", "VENDA_PADRAO", "CODIGO_REPRESENTANTE",
                            representante));
  // 2. Another order of the client today, for a new header only.
  if (d.State() == data::dsInsert &&
      Existe("SELECT 1 FROM ZELTA_VEN.PEDIDO WHERE CODIGO_CLIENTE = :C"
             " AND TRUNC(DATA_EMISSAO) = TRUNC(:HOJE) AND SEQUENCIAL_PEDIDO <> :P",
             {{"C", cliente},
              {"HOJE", rtl::Variant(DataServidor())},
              {"P", Valor(d, "SEQUENCIAL_PEDIDO")}}) &&
      MessageDlg("Já existe pedido para este Cliente nesta mesma data! Deseja continuar?",
                 mtConfirmation, {mbYes, mbNo}) != mrYes)
    rtl::Abort();
  // 3. The client's latest block record; on one date the first row read decides.
  {
    const rtl::Variant tipo = ValorConsulta(
        "SELECT TIPO FROM ZELTA_FIN.HISTORICO_BLOQUEIO_CLIENTE WHERE CODIGO_CLIENTE = :C"
        " AND DATA = (SELECT MAX(H.DATA) FROM ZELTA_FIN.HISTORICO_BLOQUEIO_CLIENTE H"
        " WHERE H.CODIGO_CLIENTE = :C) ORDER BY ID_HISTORICO_BLOQUEIO",
        {{"C", cliente}});
    if (!tipo.IsNull() && tipo.AsString() == "B")
      Recusa(tmErro, "Não é possível realizar esta operação com um Cliente Bloqueado!");
  }
  // 4. The client is the agent's.
  if (!Existe("SELECT 1 FROM ZELTA_FIN.CLIENTE_REPRESENTANTE WHERE CODIGO_CLIENTE = :C"
              " AND CODIGO_REPRESENTANTE = :R",
              {{"C", cliente}, {"R", representante}}))
    Recusa(tmErro, "Esse Cliente não é desse Representante!");
  // 5. Sales region, from the client when none was typed.
  if (Num(d, "SEQUENCIAL_REGIAO_VENDA") == 0) {
    const rtl::Variant regiao =
        BuscaValor("ZELTA_FIN.CLIENTE", "SEQUENCIAL_REGIAO_VENDA", "CODIGO_CLIENTE", cliente);
    if (regiao.IsNull())
      Recusa(tmInformacao, " Este cliente não tem uma região de venda cadastrada." + CR +
                               " Cadastre uma região para o cliente ou informe uma região " + CR +
                               " na tela de seleção de pedidos.");
    d.FieldByName("SEQUENCIAL_REGIAO_VENDA")->SetValue(regiao);
  }
  // 6. Sales team, by the order filter.
  const std::string filtro = Digitacao.vFiltro_digitacao_pedido;
  auto focaEquipe = [this] {
    try {
      if (Digitacao.FocaEquipeVenda) Digitacao.FocaEquipeVenda();
    } catch (const std::exception&) {
    }
  };
  if (filtro != "E") {
    d.FieldByName("ID_EQUIPE_VENDA")->Clear();
  } else if (Num(d, "CODIGO_EQUIPE_VENDA") != 0) {
    data::TQuery q(&Database1());
    q.SetSQLText(
        "SELECT EV.ID_EQUIPE_VENDA, EV.DESCRICAO FROM ZELTA_VEN.EQUIPE_VENDA EV,"
        " ZELTA_VEN.EQUIPE_VENDA_USUARIO U WHERE U.ID_EQUIPE_VENDA = EV.ID_EQUIPE_VENDA"
        " AND EV.CODIGO_EQUIPE_VENDA = :C AND U.USERNAME = USER");
    q.ParamByName("C")->SetValue(Valor(d, "CODIGO_EQUIPE_VENDA"));
    q.Open();
    if (q.IsEmpty()) {
      MostraMensagemEmDialogo({tmInformacao, "",
                               "O usuário \"" + usuario +
                                   "\" não possui permissão de cadastro de pedidos" + CR +
                                   "na Equipe de Venda informada ou a equipe de venda não existe." +
                                   CR + CR + "Informe uma Equipe de Venda válida!"});
      focaEquipe();
      rtl::Abort();
    }
    d.FieldByName("ID_EQUIPE_VENDA")->SetValue(q.Fields()[0]->Value());
    d.FieldByName("DESCRICAO_EQUIPE_VENDA")->SetValue(q.Fields()[1]->Value());
  } else {
    data::TQuery q(&Database1());
    q.SetSQLText(
        "SELECT EV.ID_EQUIPE_VENDA, EV.CODIGO_EQUIPE_VENDA, EV.DESCRICAO"
        " FROM ZELTA_VEN.EQUIPE_VENDA EV, ZELTA_VEN.EQUIPE_VENDA_USUARIO U"
        " WHERE U.ID_EQUIPE_VENDA = EV.ID_EQUIPE_VENDA AND U.USERNAME = USER");
    q.Open();
    const int equipes = q.RecordCount();
    if (equipes == 0)
      Recusa(tmInformacao, "O usuário \"" + usuario +
                               "\" não possui permissão de cadastro de pedidos" + CR +
                               "em nenhuma Equipe de Venda. Complemente o cadastro de Equipe de "
                               "Vendas por usuários.");
    if (equipes > 1) {
      MostraMensagemEmDialogo({tmInformacao, "",
                               "O usuário \"" + usuario +
                                   "\" possui permissão de cadastro de pedidos " + CR +
                                   "em várias Equipes de Vendas. Informe a Equipe de Vendas para "
                                   "continuar."});
      focaEquipe();
      rtl::Abort();
    }
    d.FieldByName("ID_EQUIPE_VENDA")->SetValue(q.Fields()[0]->Value());
    d.FieldByName("CODIGO_EQUIPE_VENDA")->SetValue(q.Fields()[1]->Value());
    d.FieldByName("DESCRICAO_EQUIPE_VENDA")->SetValue(q.Fields()[2]->Value());
  }
  // 7. Category, by the company's category filter.
  {
    const rtl::Variant lido =
        BuscaValor("ZELTA_VEN.PARAMETROS", "FILTRO_CATEGORIA_PEDIDO", "CODIGO_EMPRESA", empresa);
    const int filtroCategoria = lido.IsNull() ? 0 : static_cast<int>(lido.AsInteger());
    if (filtroCategoria < 0 || filtroCategoria > 3)
      Recusa(tmInformacao, "O filtro de categorias de pedido (" + std::to_string(filtroCategoria) +
                               ") dos parâmetros da empresa é inválido! Valores aceitos: 0 a 3.");
    const std::string permitida =
        "SELECT 1 FROM ZELTA_VEN.CATEGORIA_PEDIDO CP WHERE CP.SEQUENCIAL_CATEGORIA_PEDIDO = :CAT"
        " AND (NVL(CP.PERMISSAO_EMPRESA, 0) = 0 OR EXISTS (SELECT 1 FROM"
        " ZELTA_VEN.CATEGORIA_PEDIDO_EMPRESA CE WHERE CE.SEQUENCIAL_CATEGORIA_PEDIDO ="
        " CP.SEQUENCIAL_CATEGORIA_PEDIDO AND CE.CODIGO_EMPRESA = :E))";
    const std::string doAgente =
        "EXISTS (SELECT 1 FROM ZELTA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE CR"
        " WHERE CR.SEQUENCIAL_CATEGORIA_PEDIDO = CP.SEQUENCIAL_CATEGORIA_PEDIDO"
        " AND CR.CODIGO_REPRESENTANTE = :R)";
    const std::string doCliente =
        "EXISTS (SELECT 1 FROM ZELTA_VEN.CATEGORIA_PEDIDO_CLIENTE CC"
        " WHERE CC.SEQUENCIAL_CATEGORIA_PEDIDO = CP.SEQUENCIAL_CATEGORIA_PEDIDO"
        " AND CC.CODIGO_CLIENTE = :C)";
    const std::string vinculo = filtroCategoria == 0   ? doAgente
                                : filtroCategoria == 1 ? doCliente
                                                       : "(" + doAgente + " OR " + doCliente + ")";
    const rtl::Variant categoria = Valor(d, "SEQUENCIAL_CATEGORIA_PEDIDO");
    const std::string sql = permitida + " AND " + vinculo;
    const bool valida =
        filtroCategoria == 0
            ? Existe(sql, {{"CAT", categoria}, {"E", empresa}, {"R", representante}})
        : filtroCategoria == 1
            ? Existe(sql, {{"CAT", categoria}, {"E", empresa}, {"C", cliente}})
            : Existe(sql,
                     {{"CAT", categoria}, {"E", empresa}, {"R", representante}, {"C", cliente}});
    if (!valida)
      Recusa(
          tmInformacao,
          filtroCategoria == 0
              ? "Esta não é uma Categoria válida para o Agente, ou não permitida para a Empresa "
                "do Pedido!"
          : filtroCategoria == 1
              ? "Esta não é uma Categoria válida para o Cliente, ou não permitida para a Empresa "
                "do Pedido!!"
              : "Esta não é uma Categoria válida para o Agente/Cliente, ou não permitida para a "
                "Empresa do Pedido!!");
  }
  // 8. Price table by its number (and company, when tables are kept per company).
  {
    const rtl::Variant lido = BuscaValor("ZELTA_VEN.PARAMETROS", "TABELA_PRECO_DESCENTRALIZADA",
                                         "CODIGO_EMPRESA", empresa);
    const bool porEmpresa = !lido.IsNull() && lido.AsInteger() == 1;
    const std::string sql = std::string(
                                "SELECT MIN(SEQUENCIAL_TABELA_PRECO) FROM ZELTA_VEN.TABELA_PRECO"
                                " WHERE NUMERO_TABELA = :N") +
                            (porEmpresa ? " AND CODIGO_EMPRESA = :E" : "");
    const rtl::Variant tabela =
        porEmpresa ? ValorConsulta(sql, {{"N", Valor(d, "NUMERO_TABELA")}, {"E", empresa}})
                   : ValorConsulta(sql, {{"N", Valor(d, "NUMERO_TABELA")}});
    d.FieldByName("SEQUENCIAL_TABELA_PRECO")->SetValue(tabela);
    if (Digitacao.tabelaPrecoHabilitada &&
        !Existe("SELECT 1 FROM ZELTA_VEN.TABELA_PRECO_REPRESENTANTE TR, ZELTA_VEN.TABELA_PRECO T"
                " WHERE T.SEQUENCIAL_TABELA_PRECO = TR.SEQUENCIAL_TABELA_PRECO"
                " AND TR.SEQUENCIAL_TABELA_PRECO = :T AND TR.CODIGO_REPRESENTANTE = :R"
                " AND (:D = 0 OR T.CODIGO_EMPRESA = :E)",
                {{"T", tabela},
                 {"R", representante},
                 {"D", rtl::Variant(porEmpresa ? 1LL : 0LL)},
                 {"E", empresa}}))
      Recusa(tmErro, "Essa Tabela de Preço não pertence a este Representante!");
  }
  // 9. Payment term, allowed for the client's situation.
  {
    const rtl::Variant condicao = ValorConsulta(
        "SELECT MIN(SEQUENCIAL_CONDICAO_PAGAMENTO) FROM ZELTA_VEN.CONDICAO_PAGAMENTO"
        " WHERE CODIGO_CONDICAO_PAGAMENTO = :C",
        {{"C", Valor(d, "CODIGO_CONDICAO_PAGAMENTO")}});
    d.FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->SetValue(condicao);
    if (!Existe("SELECT 1 FROM ZELTA_FIN.CONDICAO_SITUACAO CS, ZELTA_FIN.CLIENTE C"
                " WHERE CS.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE"
                " AND C.CODIGO_CLIENTE = :CL AND CS.SEQUENCIAL_CONDICAO_PAGAMENTO = :CP",
                {{"CL", cliente}, {"CP", condicao}}))
      Recusa(tmErro, "Esta Condição de Pagamento não é autorizada para este Cliente!");
  }
  // 10. Charge kind, the client's own or the agent's.
  if (Digitacao.especie_pagamento_cliente == 1) {
    if (!Existe("SELECT 1 FROM ZELTA_FIN.ESPECIE_COBRANCA_CLIENTE WHERE ID_ESPECIE_COBRANCA = :E"
                " AND CODIGO_CLIENTE = :C",
                {{"E", Valor(d, "ID_ESPECIE_COBRANCA")}, {"C", cliente}}))
      Recusa(tmErro, "Essa Espécie de Pagamento não é autorizada para este Cliente!");
  } else if (!Existe("SELECT 1 FROM ZELTA_FIN.ESPECIE_COBRANCA_REPRES"
                     " WHERE ID_ESPECIE_COBRANCA = :E AND CODIGO_REPRESENTANTE = :R",
                     {{"E", Valor(d, "ID_ESPECIE_COBRANCA")}, {"R", representante}})) {
    Recusa(tmErro, "Essa Espécie de Pagamento não é desse Representante!");
  }
  // 11. Agent of the order's region, a region the user may see.
  if (filtro == "R") {
    const bool agenteDaRegiao = Existe(
        "SELECT 1 FROM ZELTA_FIN.REPRESENTANTE R, ZELTA_VEN.ENTIDADE E,"
        " ZELTA_FIN.REGIAO_REPRESENTANTE RR WHERE E.ID_ENTIDADE = R.ID_ENTIDADE"
        " AND RR.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE AND E.CODIGO_ENTIDADE = :A"
        " AND RR.SEQUENCIAL_REGIAO_VENDA = :G",
        {{"A", Valor(d, "CODIGO_ENTIDADE_REPRESENTANTE")},
         {"G", Valor(d, "SEQUENCIAL_REGIAO_VENDA")}});
    const bool regiaoComUsuarios = Existe(
        "SELECT 1 FROM ZELTA_FIN.REGIAO_VENDA RV, ZELTA_FIN.REGIAO_USUARIO RU"
        " WHERE RU.SEQUENCIAL_REGIAO_VENDA = RV.SEQUENCIAL_REGIAO_VENDA"
        " AND RV.SEQUENCIAL_REGIAO_VENDA = :G AND (:V <> 0 OR RU.USUARIO = USER)",
        {{"G", Valor(d, "SEQUENCIAL_REGIAO_VENDA")},
         {"V", rtl::Variant(static_cast<long long>(Digitacao.visualizarPedidos))}});
    if (!agenteDaRegiao || !regiaoComUsuarios)
      Recusa(tmInformacao, "Este não é um agente válido! ");
  }
  // 12. The client's entity is one of the agent's clients.
  if (!Existe("SELECT 1 FROM ZELTA_FIN.CLIENTE C, ZELTA_FIN.CLIENTE_REPRESENTANTE CR,"
              " ZELTA_VEN.ENTIDADE E WHERE E.ID_ENTIDADE = C.ID_ENTIDADE"
              " AND CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE AND E.CODIGO_ENTIDADE = :EC"
              " AND CR.CODIGO_REPRESENTANTE = :R",
              {{"EC", Valor(d, "CODIGO_ENTIDADE_CLIENTE")}, {"R", representante}}))
    Recusa(tmInformacao, "Este Cliente não pertence ao Agente informado! ");
  // 13. The order among the return's re-billing orders (read as a set).
  InsereClausulaIn(0, Valor(d, "SEQUENCIAL_PEDIDO"));
  // 14. Commercial section: one of the client's, or none.
  const bool clienteTemSecoes =
      Existe("SELECT 1 FROM ZELTA_VEN.SECAO_COMERCIAL_CLIENTE WHERE CODIGO_CLIENTE = :C",
             {{"C", cliente}});
  if (clienteTemSecoes && Num(d, "ID_SECAO_COMERCIAL") != 0) {
    if (!Existe("SELECT 1 FROM ZELTA_VEN.SECAO_COMERCIAL_CLIENTE WHERE CODIGO_CLIENTE = :C"
                " AND ID_SECAO_COMERCIAL = :S",
                {{"C", cliente}, {"S", Valor(d, "ID_SECAO_COMERCIAL")}}))
      Recusa(tmErro, "Seção inválida para o cliente informado !");
  } else {
    d.FieldByName("ID_SECAO_COMERCIAL")->Clear();
  }
}
