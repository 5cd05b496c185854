#include "inbound/import/FechamentoGravacaoImportacaoXml.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <utility>

#include "edoc/manager/U_ControleTipoDocumento.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "inbound/import/CamposImportacaoXml.h"
#include "platform/data/DBTables.h"
#include "platform/edockit/SpdNFe.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Rounding.h"
#include "platform/rtl/SysUtils.h"

namespace importacaoxml {

namespace {

using Binds = std::initializer_list<std::pair<const char*, rtl::Variant>>;

int Executa(const std::string& sql, Binds binds) {
  data::TQuery q(&Database1());
  q.SetSQLText(sql);
  for (const auto& [nome, valor] : binds) q.ParamByName(nome)->SetValue(valor);
  q.ExecSQL();
  return q.RowsAffected();
}

rtl::Variant Valor(const std::string& sql, Binds binds) {
  data::TQuery q(&Database1());
  q.SetSQLText(sql);
  for (const auto& [nome, valor] : binds) q.ParamByName(nome)->SetValue(valor);
  q.Open();
  return q.Eof() ? rtl::Variant() : q.Fields()[0]->Value();
}

double Centavos(double v) {
  return rtl::RoundDecimal(v, 2, rtl::TieBreak::HalfEven);
}

// A code as the clerk reads it: whole numbers without decimals.
std::string Numero(double v) {
  if (v == std::floor(v) && std::fabs(v) < 1e15) return rtl::FormatFloat("0", v);
  return rtl::FloatToStr(v);
}

}  // namespace

// ------------------------------------------------------------------ links

void GravaOrdemCompraAnimais(double nota, double ordem) {
  Executa(
      "INSERT INTO ZELTA_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO (ID_NOTA_ENTRADA_ORD_COMP_GADO,"
      " SEQUENCIAL_NOTA_ENTRADA, ID_ORDEM_COMPRA_GADO)"
      " VALUES (ZELTA_MAT.SQ_NOTA_ENTRADA_ORD_COMP_GADO.NEXTVAL, :NOTA, :ORDEM)",
      {{"NOTA", nota}, {"ORDEM", ordem}});
}

void VinculaBoletim(double nota, double boletim, bool marcaNotaEntrada) {
  Executa(
      std::string("UPDATE ZELTA_VEN.BOLETIM_OCORRENCIA_DEV SET SEQUENCIAL_NOTA_ENTRADA = :NOTA") +
          (marcaNotaEntrada ? ", NOTA_ENTRADA = 1" : "") +
          " WHERE ID_BOLETIM_OCORRENCIA_DEV = :BOLETIM AND NVL(OPERACAO, ' ') <> 'R'",
      {{"NOTA", nota}, {"BOLETIM", boletim}});
}

void DesfazVinculoBoletim(double boletim, bool marcaNotaEntrada) {
  Executa(
      std::string("UPDATE ZELTA_VEN.BOLETIM_OCORRENCIA_DEV SET SEQUENCIAL_NOTA_ENTRADA = NULL") +
          (marcaNotaEntrada ? ", NOTA_ENTRADA = 0" : "") +
          " WHERE ID_BOLETIM_OCORRENCIA_DEV = :BOLETIM AND NVL(OPERACAO, ' ') <> 'R'",
      {{"BOLETIM", boletim}});
}

void MarcaReembolsoDevolucao(double nota) {
  Executa(
      "UPDATE ZELTA_MAT.NOTA_ENTRADA SET REGRA_FINANCEIRA_DEVOLUCAO = 'R'"
      " WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA",
      {{"NOTA", nota}});
}

std::vector<OrdemDoMemo> OrdensDoMemo(const std::vector<std::string>& linhas) {
  std::vector<OrdemDoMemo> r;
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT O.SEQUENCIAL_ORDEM_COMPRA, O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA"
      "  FROM ZELTA_MAT.ORDEM_COMPRA O"
      " WHERE O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA = :ORDEM"
      " ORDER BY O.SEQUENCIAL_ORDEM_COMPRA");
  for (const std::string& linha : linhas) {
    const std::string ordem = rtl::Trim(linha);
    if (ordem.empty()) continue;
    q.Close();
    q.ParamByName("ORDEM")->SetAsString(ordem);
    q.Open();
    for (; !q.Eof(); q.Next()) {
      const double seq = Num(q.Fields()[0]->Value());
      if (std::any_of(r.begin(), r.end(),
                      [seq](const OrdemDoMemo& o) { return o.sequencial == seq; }))
        continue;
      r.push_back({seq, Num(q.Fields()[1]->Value()), Num(q.Fields()[2]->Value())});
    }
  }
  return r;
}

void RegistraOrdemEntregue(double nota, const OrdemDoMemo& ordem, rtl::TDateTime dataEntrada) {
  Executa(
      "INSERT INTO ZELTA_MAT.ORDEM_COMPRA_ENTREGUE (ID_ORDEM_COMPRA_ENTREGUE,"
      " SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_ORDEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA)"
      " VALUES (ZELTA_MAT.SQ_ORDEM_COMPRA_ENTREGUE.NEXTVAL, :NOTA, :SEQUENCIAL, :ANO, :NUMERO)",
      {{"NOTA", nota},
       {"SEQUENCIAL", ordem.sequencial},
       {"ANO", ordem.ano},
       {"NUMERO", ordem.numero}});
  // After that date the note's closing settles its orders by itself.
  const rtl::Variant inicio = LeConfiguracao("INICIO_BAIXA_OC_FECHAMENTO");
  if (inicio.IsNull() || std::floor(dataEntrada.Value) < std::floor(inicio.AsDateTime().Value))
    Executa("BEGIN ZELTA_MAT.PKG_NOTA_ENTRADA.ATUALIZAORDEMCOMPRA(:NOTA); END;", {{"NOTA", nota}});
}

// ------------------------------------------------------------------ payables

std::vector<PosicaoTitulo> OrdenaPorVencimento(const std::vector<TituloImportacao>& linhas) {
  std::vector<PosicaoTitulo> r;
  r.reserve(linhas.size());
  for (const TituloImportacao& t : linhas) r.push_back({t, 0});
  std::stable_sort(r.begin(), r.end(), [](const PosicaoTitulo& a, const PosicaoTitulo& b) {
    return a.titulo.vencimento.Value < b.titulo.vencimento.Value;
  });
  for (size_t i = 0; i < r.size(); ++i) r[i].posicao = static_cast<int>(i + 1);
  return r;
}

double EmpresaCobranca(double empresa) {
  const rtl::Variant local = Valor(
      "SELECT CODIGO_EMPRESA_LOCAL FROM ZELTA_FIN.PARAMETRO_LOCAL_COBRANCA"
      " WHERE USUARIO = USER AND CODIGO_EMPRESA = :EMPRESA",
      {{"EMPRESA", empresa}});
  return local.IsNull() ? empresa : local.AsFloat();
}

double EmpresaCobrancaTitulosPagar(double empresa) {
  const rtl::Variant local = Valor(
      "SELECT CODIGO_EMPRESA_LOCAL FROM ZELTA_FIN.PARAMETRO_LOCAL_COBRANCA"
      " WHERE USUARIO = USER AND CODIGO_EMPRESA = :EMPRESA",
      {{"EMPRESA", empresa}});
  if (!local.IsNull()) return local.AsFloat();
  const rtl::Variant propria = Valor(
      "SELECT CODIGO_EMPRESA_LOCAL_TIT_PAGAR FROM ZELTA_FIN.PARAMETROS"
      " WHERE CODIGO_EMPRESA = :EMPRESA",
      {{"EMPRESA", empresa}});
  return propria.IsNull() ? empresa : propria.AsFloat();
}

namespace {

void VinculaAdiantamento(const NotaTitulos& n, const TituloImportacao& t) {
  if (Executa("UPDATE ZELTA_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = :NOTA"
              " WHERE SEQUENCIAL_TITULO_PAGAR = :TITULO",
              {{"NOTA", n.nota}, {"TITULO", t.sequencialTitulo}}) != 1)
    throw rtl::Exception(n.nNF + " - Atenção! O título de adiantamento " +
                         Numero(t.sequencialTitulo) + " não existe mais!");
  const double pago = Num(Valor(
      "SELECT NVL(SUM(V.VALOR_PAGO), 0) FROM ZELTA_MAT.VENCIMENTOS_NOTA V"
      "  JOIN ZELTA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = V.SEQUENCIAL_TITULO_PAGAR"
      " WHERE V.SEQUENCIAL_NOTA_ENTRADA = :NOTA AND T.SEQUENCIAL_TRIBUTACAO_ENTRADA IS NULL",
      {{"NOTA", n.nota}}));
  if (Centavos(pago) == 0 && Centavos(n.totalNota) == 0)
    throw rtl::Exception(n.nNF +
                         "Atenção! Não é possível adicionar título, pois o valor total da nota é "
                         "igual a zero!");
  if (Centavos(pago) > Centavos(n.totalNota))
    throw rtl::Exception(n.nNF +
                         "Atenção! Não é possível adicionar título, pois a somatória dos títulos é "
                         "superior ao valor total da nota!");
}

double NovoTitulo(const NotaTitulos& n, const TituloImportacao& t, int posicao, double local) {
  const double titulo = static_cast<double>(ProximoSequencial("ZELTA_FIN.SQ_TITULO_PAGAR"));
  Executa(
      "INSERT INTO ZELTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR,"
      " DATA_EMISSAO, DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, VALOR, NUMERO_TITULO,"
      " CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_ESPECIE_TITULO,"
      " CODIGO_INDICE, ORIGEM, NUMERO_TITULO_BANCO, MULTA, MORA_DIARIA, DESCONTO, VALOR_PAGO,"
      " ABATIMENTO, DESPESAS, DESCONTO_DIARIO, JUROS_MULTA, JUROS_MORA)"
      " VALUES (:TITULO, :FORNECEDOR, :EMISSAO, :VENCIMENTO, :VENCIMENTO, :VALOR, :NUMERO,"
      " :EMPRESA, :LOCAL, :NOTA, (SELECT MAX(SEQUENCIAL_ESPECIE_DEFAULT)"
      " FROM ZELTA_MAT.PARAMETRO_MATERIAIS WHERE CODIGO_EMPRESA = :EMPRESA),"
      " (SELECT MAX(CODIGO_INDICE) FROM ZELTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = "
      ":NOTA),"
      " 'M', '.', 0, 0, 0, 0, 0, 0, 0, 0, 0)",
      {{"TITULO", titulo},
       {"FORNECEDOR", t.fornecedor},
       {"EMISSAO", rtl::TDateTime(std::floor(n.dataEntrada.Value))},
       {"VENCIMENTO", t.vencimento},
       {"VALOR", t.valor},
       {"NUMERO", n.NumeroNota + "-" + std::to_string(posicao)},
       {"EMPRESA", n.empresa},
       {"LOCAL", local},
       {"NOTA", n.nota}});
  return titulo;
}

}  // namespace

void GravaTitulosPagar(const NotaTitulos& n, const std::vector<TituloImportacao>& linhas) {
  if (linhas.empty()) return;
  const double local = n.empresaLocal != 0 ? n.empresaLocal : EmpresaCobranca(n.empresa);
  // A supplier's entity is read once for the note's titles; whether it is active is asked
  // again for each, since another clerk may deactivate it meanwhile.
  std::map<double, std::int64_t> entidades;
  for (const PosicaoTitulo& p : OrdenaPorVencimento(linhas)) {
    const TituloImportacao& t = p.titulo;
    auto e = entidades.find(t.fornecedor);
    if (e == entidades.end()) {
      const rtl::Variant entidade = BuscaValor("ZELTA_MAT.FORNECEDOR", "ID_ENTIDADE",
                                               "CODIGO_FORNECEDOR", rtl::Variant(t.fornecedor));
      e = entidades.emplace(t.fornecedor, entidade.IsNull() ? 0 : entidade.AsInteger()).first;
    }
    if (EntidadeAtiva(e->second) == 0)
      throw rtl::Exception(n.nNF +
                           " - Atenção! Esse Fornecedor encontra-se inativado no Sistema. "
                           "Verificar o Cadastro de Entidades! ");
    double titulo = t.sequencialTitulo;
    if (t.adiantamento)
      VinculaAdiantamento(n, t);
    else
      titulo = NovoTitulo(n, t, p.posicao, local);
    // The approval is replicated as the payables department's own, not as this workstation's.
    Executa(std::string("BEGIN ZELTA_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR("
                        ":SEQUENCIAL_NOTA_ENTRADA, :SEQUENCIAL_TITULO_PAGAR);") +
                (t.aprovado ? " ZELTA.PKG_RPL.ENABLE_REPLICATION_MODE;"
                              " UPDATE ZELTA_FIN.TITULO_PAGAR SET SITUACAO_APROVACAO = 'A'"
                              "  WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"
                              "    AND NVL(SITUACAO_APROVACAO, ' ') <> 'A';"
                              " ZELTA.PKG_RPL.DISABLE_REPLICATION_MODE;"
                            : "") +
                " END;",
            {{"SEQUENCIAL_NOTA_ENTRADA", n.nota}, {"SEQUENCIAL_TITULO_PAGAR", titulo}});
  }
}

// ------------------------------------------------------------------ the last writes

void AtualizaCaixasTransferencia(double nota) {
  Executa(
      "BEGIN zelta_pcp.pkg_ordem_transferencia.atualiza_qtde_cx_nota_entrada("
      "p_sequencial_nota_entrada => :p_sequencial_nota_entrada); END;",
      {{"p_sequencial_nota_entrada", nota}});
}

// ------------------------------------------------------------------ the recipient's confirmation

bool AguardaTitulosPagar(double nota) {
  return !Valor(
              "SELECT 1 FROM ZELTA_MAT.NOTA_ENTRADA N"
              "  JOIN ZELTA_MAT.CATEGORIA_NOTA_ENTRADA C"
              "    ON C.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA"
              " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :NOTA AND NVL(N.VALOR_TOTAL, 0) > 0"
              "   AND NVL(C.OBRIGATORIO_TITULO_PAGAR, 0) <> 2"
              "   AND NOT EXISTS (SELECT 1 FROM ZELTA_FIN.TITULO_PAGAR T"
              "                    WHERE T.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA)"
              "   AND NOT EXISTS (SELECT 1 FROM ZELTA_MAT.VENCIMENTOS_NOTA V"
              "                    WHERE V.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA)",
              {{"NOTA", nota}})
              .IsNull();
}

bool ConfirmacaoRegistrada(const std::string& chave) {
  return !Valor(
              "SELECT 1 FROM ZELTA_NFE.HISTORICO_MANIFESTO WHERE CHAVE_ACESSO = :CHAVE"
              " AND EVENTO = '1'",
              {{"CHAVE", chave}})
              .IsNull();
}

std::string DataHoraEvento(rtl::TDateTime momento) {
  return rtl::FormatDateTime("yyyy-mm-dd", momento) + "T" +
         rtl::FormatDateTime("hh:nn:ss", momento);
}

TConfirmacao EnviaConfirmacao(int empresa, const std::string& chave, const std::string& cnpj) {
  std::unique_ptr<edockit::TspdNFe> kit = CriaComponenteNFe(empresa);
  TConfirmacao c;
  c.resposta =
      kit->EnviarManifestacaoDestinatario(1, chave, "91", RetornaFusoHorario(kit->UF), 1,
                                          DataHoraEvento(DataServidor()), "Confirmação", cnpj);
  TRetornoManager retorno;
  LerRetornoSefaz(c.resposta, retorno);
  c.situacao = retorno.situacao;
  c.descricao = retorno.descricaoSituacao;
  return c;
}

void RegistraConfirmacao(const std::string& chave, const std::string& resposta) {
  data::EmPasso(Database1(), [&] {
    Executa(
        "INSERT INTO ZELTA_NFE.HISTORICO_MANIFESTO (ID_HISTORICO_MANIFESTO, CHAVE_ACESSO,"
        " DATA_EVENTO, EVENTO, JUSTIFICATIVA, USUARIO, WEBSERVICE_RETORNO)"
        " VALUES (ZELTA_NFE.SQ_HISTORICO_MANIFESTO.NEXTVAL, :CHAVE, SYSDATE, '1', NULL, USER,"
        " :RETORNO)",
        {{"CHAVE", chave}, {"RETORNO", resposta}});
  });
}

std::string TextoConfirmacaoRecusada(const std::string& chave, const std::string& motivo) {
  return "Chave de Acesso " + chave + " não pode ser manifestada pelo seguinte motivo: " + motivo +
         "!";
}

}  // namespace importacaoxml
