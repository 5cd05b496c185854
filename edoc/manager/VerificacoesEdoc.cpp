#include "edoc/manager/VerificacoesEdoc.h"

#include "frame/DataModuleLibrary.h"
#include "frame/routines/Mensagens.h"
#include "platform/rtl/SysUtils.h"

namespace {

rtl::Variant Valor(data::TDatabase& db, const std::string& sql,
                   std::initializer_list<std::pair<const char*, rtl::Variant>> binds) {
  data::TQuery q(&db);
  q.SetSQLText(sql);
  for (const auto& [nome, valor] : binds) q.ParamByName(nome)->SetValue(valor);
  q.Open();
  return q.IsEmpty() ? rtl::Variant() : q.Fields()[0]->Value();
}

std::string Texto(data::TDataSet& ds, const char* campo) {
  data::TField* f = ds.FindField(campo);
  return f && !f->IsNull() ? f->AsString() : std::string();
}

bool Presente(data::TDataSet& ds, const char* campo) {
  data::TField* f = ds.FindField(campo);
  return f && !f->IsNull();
}

}  // namespace

bool validarUF(const std::string& uf) {
  static const char* const kEstados[] = {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO",
                                         "MA", "MG", "MS", "MT", "PA", "PB", "PE", "PI", "PR",
                                         "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};
  if (uf.empty()) return true;
  const std::string u = rtl::UpperCase(uf);
  for (const char* e : kEstados)
    if (u == e) return true;
  return false;
}

void validarSerieEmitentePessoaFisica(int serie, bool pessoaFisica) {
  if (pessoaFisica && (serie < 920 || serie > 969))
    throw rtl::Exception("Atenção! Série " + std::to_string(serie) +
                         " não permitida para emitente Pessoa Física. Para este tipo de emitente "
                         "utilize série entre 920 e 969");
}

bool ValidarDadosCTe(const std::string& nome, data::TDataSet& veiculos, data::TDataSet& cte,
                     const TRegistraLog& log) {
  bool valido = true;
  auto falha = [&](const std::string& texto) {
    if (valido) log("", vcl::clRed);
    valido = false;
    log("ERRO TAG CTe " + nome + texto, vcl::clRed);
  };
  if (veiculos.IsEmpty())
    log("ERRO CTE: " + nome + ". É necessário informar um veículo.", vcl::clBlack);
  for (veiculos.First(); !veiculos.Eof(); veiculos.Next()) {
    const std::string placa = Texto(veiculos, "placa_334");
    if (rtl::Length(Texto(veiculos, "capKG_336")) > 6)
      falha(".O campo Capacidade (KG) do Veículo " + placa + " ultrapassou 6 caracteres.");
    if (!validarUF(Texto(veiculos, "uf_342")))
      falha(".O campo UF Placa do Veículo " + placa + " está incorreto.");
    if (!validarUF(Texto(veiculos, "UF_349")))
      falha(".O campo UF do Proprietário do Veículo " + placa + " está incorreto.");
  }
  const std::string base = ".O campo Base de Cálculo ICMS deverá ser preenchido.";
  const std::string aliquota = ".O campo Alíquota ICMS deverá ser preenchido.";
  const std::string valor = ".O campo Valor Imposto ICMS deverá ser preenchido.";
  const std::string reducao = ".O campo Alíquota Redução ICMS deverá ser preenchido.";
  if (!cte.IsEmpty()) {
    if (Presente(cte, "cst_609")) {
      if (!Presente(cte, "vBC_610")) falha(base);
      if (!Presente(cte, "pICMS_611")) falha(aliquota);
      if (!Presente(cte, "vICMS_612")) falha(valor);
    }
    if (Presente(cte, "cst_613")) {
      if (!Presente(cte, "pRedBC_614") || Texto(cte, "pRedBC_614") == "0.00") falha(reducao);
      if (!Presente(cte, "vBC_615")) falha(base);
      if (!Presente(cte, "pICMS_616")) falha(aliquota);
      if (!Presente(cte, "vICMS_617")) falha(valor);
    }
    if (Presente(cte, "cst_619")) {
      if (!Presente(cte, "vBCSTRet_620")) falha(base);
      if (!Presente(cte, "vICMSSTRet_621")) falha(valor);
      if (!Presente(cte, "pICMSSTRet_622")) falha(aliquota);
    }
  }
  return valido;
}

bool verificarApuracaoSigSifFechada(double ordemCompra) {
  return Valor(Database1(),
               "SELECT COUNT(*) FROM ZELTA_PEC.ACERTO A, ZELTA_PEC.ACERTO_LOTE AL,"
               "       ZELTA_PEC.LOTE_ABATE L, ZELTA_PCP.SIGSIF_APURACAO_ABATE_LOTE SL,"
               "       ZELTA_PCP.SIGSIF_APURACAO_ABATE S"
               " WHERE A.ID_ORDEM_COMPRA_GADO = :ORDEM"
               "   AND AL.ID_ACERTO = A.ID_ACERTO"
               "   AND L.ID_LOTE_ABATE = AL.ID_LOTE_ABATE"
               "   AND SL.ID_LOTE_ABATE = L.ID_LOTE_ABATE"
               "   AND S.ID_SIGSIF_APURACAO_ABATE = SL.ID_SIGSIF_APURACAO_ABATE"
               "   AND TRUNC(S.DATA_ABATE) = TRUNC(L.DATA)"
               "   AND S.FECHAMENTO_DATA IS NOT NULL"
               "   AND NVL(S.SITUACAO, ' ') <> 'A'",
               {{"ORDEM", ordemCompra}})
             .AsInteger() > 0;
}

bool verificaGuiaRecolhimento(double ordemCompra, double empresa) {
  const rtl::Variant informar =
      Valor(Database1(),
            "SELECT NVL(INFORMAR_GUIA_RECOLHIMENTO, 0) FROM ZELTA_PEC.PARAMETRO_ORDEM_COMPRA_GADO"
            " WHERE CODIGO_EMPRESA = :EMPRESA",
            {{"EMPRESA", empresa}});
  if (informar.IsNull() || informar.AsInteger() != 1) return false;
  return Valor(Database1(),
               "SELECT COUNT(NUMERO_GUIA) FROM ZELTA_PEC.ORDEM_COMPRA_GUIA_REC_ICMS"
               " WHERE ID_ORDEM_COMPRA_GADO = :ORDEM",
               {{"ORDEM", ordemCompra}})
             .AsInteger() > 0;
}

double OrdemCompraDaNotaEntrada(double sequencialNota) {
  const rtl::Variant ordem = Valor(Database1(),
                                   "SELECT A.ID_ORDEM_COMPRA_GADO"
                                   "  FROM ZELTA_PEC.ACERTO_NOTA_FISCAL ANF, ZELTA_PEC.ACERTO A"
                                   " WHERE A.ID_ACERTO = ANF.ID_ACERTO"
                                   "   AND ANF.SEQUENCIAL_NOTA_ENTRADA = :NOTA",
                                   {{"NOTA", sequencialNota}});
  return ordem.IsNull() ? 0 : ordem.AsFloat();
}

namespace {

// The first column of the first row; a missing row is the caller's error, as a query asking
// for a field of an empty result gives it.
std::int64_t Empresa(data::TDatabase& db, const std::string& sql, const char* param, double chave) {
  data::TQuery q(&db);
  q.SetSQLText(sql);
  q.ParamByName(param)->SetAsFloat(chave);
  q.Open();
  if (q.IsEmpty()) throw data::EDatabaseError("Registro não encontrado.");
  return q.Fields()[0]->AsInteger();
}

}  // namespace

std::int64_t retornaEmpresaNotaFiscal(double nota) {
  return Empresa(Database1(),
                 "SELECT CODIGO_EMPRESA FROM ZELTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :NOTA",
                 "NOTA", nota);
}

std::int64_t retornaEmpresaCupom(data::TDatabase& pdv, double cupom) {
  return Empresa(pdv, "SELECT CODIGO_EMPRESA FROM ZELTA_PDV.CUPOM WHERE ID_CUPOM = :CUPOM", "CUPOM",
                 cupom);
}

std::string DescricaoSituacaoCupom(data::TDatabase& pdv, const std::string& situacao) {
  const rtl::Variant d = Valor(pdv,
                               "SELECT SUBSTR(ZELTA_PDV.DESCRICAO_SITUACAO(:SITUACAO),1,100)"
                               " DESCRICAO_SITUACAO FROM DUAL",
                               {{"SITUACAO", situacao}});
  return d.IsNull() ? std::string() : d.AsString();
}

data::TDatabase& ConexaoPontoDeVenda(data::TDatabase* conexao) {
  if (!conexao) throw rtl::Exception("Conexão do ponto de venda não informada.");
  return *conexao;
}

void setarSituacaoCupomNaoTransmitido(data::TDatabase& pdv, double cupom) {
  try {
    data::TQuery q(&pdv);
    q.SetSQLText(
        "BEGIN\n"
        "  UPDATE ZELTA_PDV.CUPOM SET SITUACAO = 'B' WHERE ID_CUPOM = :ID_CUPOM;\n"
        "  COMMIT;\n"
        "END;");
    q.ParamByName("ID_CUPOM")->SetAsFloat(cupom);
    q.ExecSQL();
  } catch (const data::EDatabaseError& e) {
    throw rtl::Exception(
        std::string("Problemas ao setar a situação da NFCe para Não Transmitido\r") + e.what());
  }
}

bool permiteContingenciaFSDA(double empresa) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      " SELECT nvl(permite_contigencia_FSDA,1) permite_contigencia_FSDA \n"
      "   FROM zelta_ven.parametros where codigo_empresa = :codigo_empresa ");
  q.ParamByName("codigo_empresa")->SetAsFloat(empresa);
  q.Open();
  return !q.IsEmpty() && q.FieldByName("permite_contigencia_FSDA")->AsInteger() == 1;
}

void Registra_Log_Retorno(const std::string& form, const std::string& action,
                          const std::string& texto) {
  try {
    data::TQuery q(&ConexaoAutonoma());
    q.SetSQLText(
        "INSERT INTO ZELTA.LOG_ZELTA (USUARIO, DATA, FORM, ACTION, OBSERVACAO)\n"
        "  VALUES (USER, SYSDATE, :FORM, :ACTION, :TEXTO)");
    q.ParamByName("FORM")->SetAsString(form);
    q.ParamByName("ACTION")->SetAsString(action);
    q.ParamByName("TEXTO")->SetAsString(texto);
    q.ExecSQL();
  } catch (const std::exception& e) {
    RegistraFalha("Retorno do Manager eDoc não registrado (" + form + ", " + action +
                  "): " + e.what());
  }
}

void setarFormaEmissao(double nota, int forma, const std::string& justificativa) {
  try {
    ExigeSessaoSemPendencias();
    data::TQuery q(&Database1());
    q.SetSQLText(
        "BEGIN\n"
        "  ZELTA_NFE.PKG_NOTA_FISCAL.SETARFORMAEMISSAO(:p_id_nota, :p_forma_emissao,"
        " :p_justificativa);\n"
        "  COMMIT;\n"
        "END;");
    q.ParamByName("p_id_nota")->SetAsFloat(nota);
    q.ParamByName("p_forma_emissao")->SetAsInteger(forma);
    q.ParamByName("p_justificativa")->SetAsString(justificativa);
    q.ExecSQL();
  } catch (const rtl::Exception& e) {
    throw rtl::Exception(std::string("Problemas ao setar a forma de Emissão para Contingência! ") +
                         e.what());
  }
}

void gravarTX2(double nota, const rtl::TStringList& linhas) {
  try {
    data::TQuery q(&Database1());
    q.SetSQLText(
        "UPDATE ZELTA_NFE.NOTA_FISCAL SET ARQUIVO_TX2 = :ARQUIVO WHERE ID_NOTA_FISCAL = :NOTA");
    // Kept as it went out: the kit's lines end in CR LF.
    std::string texto;
    for (int i = 0; i < linhas.Count(); ++i) texto += linhas[i] + "\r\n";
    q.ParamByName("ARQUIVO")->SetAsMemo(texto);
    q.ParamByName("NOTA")->SetAsFloat(nota);
    q.ExecSQL();
  } catch (const std::exception&) {
    // Keeping the text is a courtesy: the send goes on without it.
  }
}

bool VerificaBO(double nota) {
  return Valor(Database1(),
               "SELECT COUNT(*) FROM ZELTA_NFE.NOTA_FISCAL NF, ZELTA_VEN.ITEM_PEDIDO IP,"
               "       ZELTA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM B"
               " WHERE NF.ID_NOTA_FISCAL = :NOTA"
               "   AND IP.SEQUENCIAL_PEDIDO = NF.SEQUENCIAL_PEDIDO"
               "   AND B.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO",
               {{"NOTA", nota}})
             .AsInteger() > 0;
}

bool semTitulosEmAberto() {
  return Valor(Database1(),
               "SELECT COUNT(*) FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER R,"
               "       ZELTA_FIN.TITULO_RECEBER T"
               " WHERE R.SEQUENCIAL_NOTA_SAIDA IN"
               "       (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 9)"
               "   AND T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER"
               "   AND T.DATA_BAIXA IS NULL",
               {})
             .AsInteger() == 0;
}

bool cteComTituloRecebido(double cte) {
  return Valor(Database1(),
               "SELECT COUNT(*) FROM ZELTA_FIS.CTE_TITULO_RECEBER C"
               " WHERE C.ID_CTE = :CTE"
               "   AND ZELTA_FIN.PKG_TITULO_RECEBER.VALOR_RECEBIDO_TODOS("
               "C.SEQUENCIAL_TITULO_RECEBER) > 0",
               {{"CTE", cte}})
             .AsInteger() > 0;
}

rtl::TDateTime dataVigenciaNotaTecnica(const std::string& codigo, const std::string& modelo,
                                       const std::string& ambiente, double versao, double empresa) {
  return dataVigenciaNotaTecnica(Database1(), codigo, modelo, ambiente, versao, empresa);
}

rtl::TDateTime dataVigenciaNotaTecnica(data::TDatabase& db, const std::string& codigo,
                                       const std::string& modelo, const std::string& ambiente,
                                       double versao, double empresa) {
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT ZELTA_PDV.datavigencianotatecnica(:CODTECNICO, :EMPRESA, :MODELO_DOCUMENTO,"
      " :VERSAO, :AMBIENTE) AS DATA_VIGENCIA FROM DUAL");
  q.ParamByName("CODTECNICO")->SetAsString(codigo);
  q.ParamByName("EMPRESA")->SetAsFloat(empresa);
  q.ParamByName("MODELO_DOCUMENTO")->SetAsString(modelo);
  q.ParamByName("VERSAO")->SetAsFloat(versao);
  q.ParamByName("AMBIENTE")->SetAsString(ambiente);
  q.Open();
  return q.FieldByName("DATA_VIGENCIA")->AsDateTime();
}
