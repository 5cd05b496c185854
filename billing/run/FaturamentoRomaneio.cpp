#include "billing/run/FaturamentoRomaneio.h"

#include <algorithm>
#include <filesystem>

#include "frame/routines/Consulta.h"
#include "frame/DataModuleLibrary.h"
#include "frame/services/Webhooks.API.Reclassificacao.h"
#include "platform/rtl/SysUtils.h"

namespace {

// The orders of a load and of its transshipment children.
constexpr const char* kPedidosRomaneioEFilhos =
    "SELECT PD.SEQUENCIAL_PEDIDO FROM ZELTA_VEN.PEDIDO PD, ZELTA_VEN.ROMANEIO RO\n"
    " WHERE PD.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO\n"
    "   AND NVL(RO.SEQUENCIAL_ROMANEIO_MESTRE, RO.SEQUENCIAL_ROMANEIO) = :SEQUENCIAL_ROMANEIO";

rtl::Variant Numero(std::int64_t n) {
  return rtl::Variant(static_cast<long long>(n));
}

std::int64_t Inteiro(const rtl::Variant& v) {
  return v.IsNull() ? 0 : v.AsInteger();
}

}  // namespace

// ------------------------------------------------------------------ datasets

void PreparaItemPedidoExportacao(data::TQuery& q) {
  q.SetSQLText(
      "SELECT /*PRG# 4405*/ PR.CODIGO_PRODUTO, PR.DESCRICAO DESCRICAO_PRODUTO,\n"
      "       SUM(E.QUANTIDADE_EXPORTADA) QUANTIDADE_EXPORTADA, PD.SEQUENCIAL_PEDIDO,\n"
      "       PR.SEQUENCIAL_PRODUTO\n"
      "  FROM ZELTA_VEN.PEDIDO PD, ZELTA_VEN.ITEM_PEDIDO I, ZELTA_VEN.ITEM_PEDIDO_EXPORTACAO E,\n"
      "       ZELTA_VEN.PRODUTO PR\n"
      " WHERE PD.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
      "   AND I.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO\n"
      "   AND E.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO\n"
      "   AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
      " GROUP BY PD.SEQUENCIAL_PEDIDO, PR.CODIGO_PRODUTO, PR.DESCRICAO, PR.SEQUENCIAL_PRODUTO\n"
      " ORDER BY PD.SEQUENCIAL_PEDIDO, PR.CODIGO_PRODUTO, PR.DESCRICAO, PR.SEQUENCIAL_PRODUTO");
}

void PreparaValidaPedidoSemLeitor(data::TQuery& q) {
  q.SetSQLText(
      "SELECT /*PRG# 4405*/ I.SEQUENCIAL_ITEM_PEDIDO, I.QUANTIDADE_PESO\n"
      "  FROM ZELTA_VEN.ITEM_PEDIDO I, ZELTA_VEN.PEDIDO P\n"
      " WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
      "   AND I.SEQUENCIAL_PEDIDO = :sequencial_pedido\n"
      "   AND I.SEQUENCIAL_PRODUTO = :sequencial_produto\n"
      "   AND I.MODO_EMBARQUE = 'B'\n"
      "   AND P.SITUACAO = 'A'\n"
      " ORDER BY I.SEQUENCIAL_ITEM_PEDIDO");
}

void PreparaDistribuicao(data::TQuery& q) {
  q.SetSQLText(
      "SELECT D.ID_DISTRIBUICAO_ZAVARUDI, D.SEQUENCIAL_PEDIDO\n"
      "  FROM ZELTA_VEN.DISTRIBUICAO_ZAVARUDI D, ZELTA_VEN.PEDIDO P\n"
      " WHERE D.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
      "   AND P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
      "   AND EXISTS (SELECT 1 FROM ZELTA_VEN.DISTRIBUICAO_ZAVARUDI_ITEM DI\n"
      "                WHERE DI.ID_DISTRIBUICAO_ZAVARUDI = D.ID_DISTRIBUICAO_ZAVARUDI)");
}

void PreparaContaTipoParametroCR(data::TQuery& q) {
  q.SetSQLText(
      "SELECT /*PRG# 4405*/ COUNT(*) QUANTIDADE_CONTAS\n"
      "  FROM ZELTA_VEN.PEDIDO P, ZELTA_FIN.ESPECIE_COBRANCA_EMPRESA EE,\n"
      "       ZELTA_FIN.CONTA_CORRENTE CC\n"
      " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
      "   AND EE.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA\n"
      "   AND EE.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
      "   AND CC.SEQUENCIAL_CONTA_CORRENTE = EE.SEQUENCIAL_CONTA_CORRENTE\n"
      "   AND CC.TIPO_REMESSA IN ('PM', 'PA')");
}

void PreparaValidaRomaneio(data::TQuery& q) {
  q.SetSQLText(
      "SELECT R.DISTRIBUIR FROM ZELTA_VEN.ROMANEIO R\n"
      " WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");
}

void PreparaLogZelta(data::TQuery& q) {
  q.SetSQLText(
      "INSERT INTO ZELTA.LOG_ZELTA (USUARIO, DATA, FORM, ACTION, OBSERVACAO, CAMPO,\n"
      "                             VALOR_ANTERIOR, VALOR_ATUAL)\n"
      "VALUES (USER, SYSDATE, :FORM, :ACTION, :OBSERVACAO, :CAMPO, :VALOR_ANTERIOR, "
      ":VALOR_ATUAL)");
}

// ------------------------------------------------------------------ blocks

void GeraFaturamento(std::int64_t romaneio) {
  ExecutaComando("BEGIN /*PRG# 4405*/ ZELTA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(:seq_romaneio); END;",
                 {{"seq_romaneio", Numero(romaneio)}});
}

void GeraFaturamento(std::int64_t romaneio, rtl::TDateTime data) {
  ExecutaComando(
      "BEGIN /*PRG# 4405*/ ZELTA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(:seq_romaneio, :data); END;",
      {{"seq_romaneio", Numero(romaneio)}, {"data", rtl::Variant(rtl::DateOf(data))}});
}

std::vector<std::int64_t> RomaneioEFilhos(std::int64_t romaneio) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT R.SEQUENCIAL_ROMANEIO FROM ZELTA_VEN.ROMANEIO R\n"
      " WHERE R.SEQUENCIAL_ROMANEIO = :seq_romaneio OR R.SEQUENCIAL_ROMANEIO_MESTRE = "
      ":seq_romaneio\n"
      " ORDER BY CASE WHEN R.SEQUENCIAL_ROMANEIO = :seq_romaneio THEN 0 ELSE 1 END,\n"
      "          R.SEQUENCIAL_ROMANEIO");
  q.ParamByName("seq_romaneio")->SetValue(Numero(romaneio));
  q.Open();
  std::vector<std::int64_t> romaneios;
  for (; !q.Eof(); q.Next()) romaneios.push_back(q.Fields()[0]->AsInteger());
  return romaneios;
}

void GeraMDFeRomaneio(std::int64_t romaneio) {
  ExecutaComando(
      "BEGIN /*PRG# 4405*/ ZELTA_FIS.PKG_MDFE.FATURAR_MDFE_ROMANEIO(:seq_romaneio, 1); END;",
      {{"seq_romaneio", Numero(romaneio)}});
}

void GravaDiferencaPeso(double diferenca, std::int64_t idPesagem) {
  ExecutaComando(
      "BEGIN /*PRG# 4405*/\n"
      "  UPDATE ZELTA_VEN.ROMANEIO SET DIFERENCA_PESO = :DIFERENCA_PESO,\n"
      "         USUARIO_LIBERACAO_PESO = NULL, DATA_LIBERACAO_PESO = NULL,\n"
      "         JUSTIFICATIVA_LIBERACAO_PESO = NULL\n"
      "   WHERE ID_PESAGEM = :ID_PESAGEM AND DATA_LIBERACAO_PESO IS NULL;\n"
      "  COMMIT;\n"
      "END;",
      {{"DIFERENCA_PESO", rtl::Variant(diferenca)}, {"ID_PESAGEM", Numero(idPesagem)}});
}

namespace {

// The part of a title's number from its first hyphen, as the database finds it ("" without one).
class ParteDoHifen {
 public:
  ParteDoHifen() : posicao_(&Database1()) {
    posicao_.SetSQLText("SELECT ZELTA.POS(:NUMERO_TITULO, '-') FROM DUAL");
  }
  std::string operator()(const std::string& numero) {
    posicao_.Close();
    posicao_.ParamByName("NUMERO_TITULO")->SetValue(rtl::Variant(numero));
    posicao_.Open();
    std::int64_t p = std::max<std::int64_t>(1, Inteiro(posicao_.Fields()[0]->Value()));
    return static_cast<size_t>(p) <= numero.size() ? numero.substr(p - 1) : "";
  }

 private:
  data::TQuery posicao_;
};

}  // namespace

int AtualizaNumeroTitulos(std::int64_t romaneio) {
  struct Titulo {
    rtl::Variant chave;
    std::string numero;
    std::string nota;
    bool icmsAntecipado;
  };
  std::vector<Titulo> titulos;
  {
    data::TQuery q(&Database1());
    q.SetSQLText(
        "SELECT /*PRG# 4405*/ T.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO,\n"
        "       TO_CHAR(N.NOTA_SAIDA) NOTA_SAIDA,\n"
        "       CASE WHEN T.VALOR = T.VALOR_ICMSST_ANTECIPADO THEN 1 ELSE 0 END ICMS_ANTECIPADO\n"
        "  FROM ZELTA_MAT.NOTA_SAIDA N\n"
        "  JOIN ZELTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO\n"
        "  JOIN ZELTA_VEN.ROMANEIO RO ON RO.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO\n"
        "  JOIN ZELTA_VEN.PARAMETROS PA ON PA.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n"
        "  LEFT JOIN ZELTA_VEN.CATEGORIA_PEDIDO CP\n"
        "    ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"
        "  JOIN ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT\n"
        "    ON RT.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA\n"
        "   AND RT.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO\n"
        "  JOIN ZELTA_FIN.TITULO_RECEBER T\n"
        "    ON T.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER\n"
        " WHERE NVL(RO.SEQUENCIAL_ROMANEIO_MESTRE, RO.SEQUENCIAL_ROMANEIO) = :ROMANEIO\n"
        "   AND N.SITUACAO <> 'I'\n"
        "   AND PA.IDENTIFICACAO_AMBIENTE_NFE = 1\n"
        "   AND NVL(CP.GERA_DOC_SEM_VALIDADE_FISCAL, 0) = 0\n"
        "   AND NOT EXISTS (SELECT 1 FROM ZELTA_MAT.ARQUIVO_TEXTO_NFE A\n"
        "                    WHERE A.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA)\n"
        " ORDER BY N.NOTA_SAIDA, T.SEQUENCIAL_TITULO_RECEBER");
    q.ParamByName("ROMANEIO")->SetValue(Numero(romaneio));
    q.Open();
    for (; !q.Eof(); q.Next())
      titulos.push_back({q.Fields()[0]->Value(), q.Fields()[1]->AsString(),
                         q.Fields()[2]->AsString(), q.Fields()[3]->AsInteger() == 1});
  }
  ParteDoHifen parte;
  data::TQuery grava(&Database1());
  grava.SetSQLText(
      "UPDATE ZELTA_FIN.TITULO_RECEBER SET NUMERO_TITULO = :NUMERO_TITULO\n"
      " WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER");
  int renumerados = 0;
  for (const Titulo& t : titulos) {
    // The part of the old number from its first hyphen (the installment) stays.
    std::string novo = (t.icmsAntecipado ? "ICMS Antecipado / " : "") + t.nota + parte(t.numero);
    if (novo == t.numero) continue;
    grava.ParamByName("NUMERO_TITULO")->SetValue(rtl::Variant(novo));
    grava.ParamByName("SEQUENCIAL_TITULO_RECEBER")->SetValue(t.chave);
    grava.ExecSQL();
    ++renumerados;
  }
  return renumerados;
}

int AtualizaNumeroTitulosZavarudi(std::int64_t romaneio) {
  data::TDatabase& db = Database1();
  data::TQuery nota(&db);
  nota.SetSQLText(
      "SELECT /*PRG# 4405*/ N.SEQUENCIAL_NOTA_SAIDA, N.SEQUENCIAL_PEDIDO,\n"
      "       TO_CHAR(N.NOTA_SAIDA) NOTA_SAIDA\n"
      "  FROM ZELTA_MAT.NOTA_SAIDA N\n"
      "  JOIN ZELTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO\n"
      "  JOIN ZELTA_VEN.PARAMETROS PA ON PA.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n"
      "  LEFT JOIN ZELTA_VEN.CATEGORIA_PEDIDO CP\n"
      "    ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"
      " WHERE P.SEQUENCIAL_ROMANEIO = :ROMANEIO\n"
      "   AND N.SITUACAO <> 'I'\n"
      "   AND PA.IDENTIFICACAO_AMBIENTE_NFE = 1\n"
      "   AND NVL(CP.GERA_DOC_SEM_VALIDADE_FISCAL, 0) = 0\n"
      "   AND NOT EXISTS (SELECT 1 FROM ZELTA_MAT.ARQUIVO_TEXTO_NFE A\n"
      "                    WHERE A.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA)\n"
      " ORDER BY N.SEQUENCIAL_NOTA_SAIDA");
  nota.ParamByName("ROMANEIO")->SetValue(Numero(romaneio));
  nota.Open();
  if (nota.IsEmpty()) return 0;
  const rtl::Variant chaveNota = nota.FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value();
  const rtl::Variant pedido = nota.FieldByName("SEQUENCIAL_PEDIDO")->Value();
  const std::string numero = nota.FieldByName("NOTA_SAIDA")->AsString();
  nota.Close();

  // (key, number, new number) of every title to write, read before any is written.
  struct Troca {
    rtl::Variant chave;
    std::string numero, novo;
  };
  ParteDoHifen parte;
  std::vector<Troca> receber, pagar;
  {
    data::TQuery q(&db);
    q.SetSQLText(
        "SELECT DISTINCT /*PRG# 4405*/ T.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO,\n"
        "       CASE WHEN T.VALOR = T.VALOR_ICMSST_ANTECIPADO THEN 1 ELSE 0 END ICMS_ANTECIPADO\n"
        "  FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT\n"
        "  JOIN ZELTA_FIN.TITULO_RECEBER T\n"
        "    ON T.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER\n"
        " WHERE RT.SEQUENCIAL_PEDIDO = :PEDIDO\n"
        " ORDER BY T.SEQUENCIAL_TITULO_RECEBER");
    q.ParamByName("PEDIDO")->SetValue(pedido);
    q.Open();
    for (; !q.Eof(); q.Next()) {
      std::string antigo = q.Fields()[1]->AsString();
      receber.push_back({q.Fields()[0]->Value(), antigo,
                         (q.Fields()[2]->AsInteger() == 1 ? "ICMS Antecipado / " : "") + numero +
                             parte(antigo)});
    }
  }
  {
    data::TQuery q(&db);
    q.SetSQLText(
        "SELECT /*PRG# 4405*/ T.SEQUENCIAL_TITULO_PAGAR, T.NUMERO_TITULO,\n"
        "       TRIM(REPLACE(ZELTA.SO_CARACTER(T.NUMERO_TITULO), '-', '')) LETRAS\n"
        "  FROM ZELTA_FIN.RELACIONAMENTO_TITULO_PAGAR RP\n"
        "  JOIN ZELTA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = RP.SEQUENCIAL_TITULO_PAGAR\n"
        " WHERE RP.SEQUENCIAL_NOTA_SAIDA = :NOTA\n"
        " ORDER BY T.SEQUENCIAL_TITULO_PAGAR");
    q.ParamByName("NOTA")->SetValue(chaveNota);
    q.Open();
    for (int posicao = 1; !q.Eof(); q.Next(), ++posicao) {
      std::string antigo = q.Fields()[1]->AsString();
      std::string resto = parte(antigo);
      if (resto.empty()) resto = "-" + std::to_string(posicao);
      pagar.push_back({q.Fields()[0]->Value(), antigo, q.Fields()[2]->AsString() + numero + resto});
    }
  }
  int renumerados = 0;
  auto grava = [&](const std::vector<Troca>& trocas, const char* sql) {
    data::TQuery q(&db);
    q.SetSQLText(sql);
    for (const Troca& t : trocas) {
      if (t.novo == t.numero) continue;
      q.ParamByName("NUMERO_TITULO")->SetValue(rtl::Variant(t.novo));
      q.ParamByName("CHAVE")->SetValue(t.chave);
      q.ExecSQL();
      ++renumerados;
    }
  };
  grava(receber,
        "UPDATE ZELTA_FIN.TITULO_RECEBER SET NUMERO_TITULO = :NUMERO_TITULO"
        " WHERE SEQUENCIAL_TITULO_RECEBER = :CHAVE");
  grava(pagar,
        "UPDATE ZELTA_FIN.TITULO_PAGAR SET NUMERO_TITULO = :NUMERO_TITULO"
        " WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE");
  return renumerados;
}

// ------------------------------------------------------------------ look-ups

TContagemSefaz ContaConsultaSefaz(std::int64_t romaneio) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT /*PRG# 4405*/\n"
      "       NVL(SUM(DECODE(NVL(CP.CONSULTA_SIT_CLIENTE_SEFAZ, 0), 0, 0, 1)), 0) "
      "CONSULTA_SEFAZ,\n"
      "       NVL(SUM(DECODE(NVL(CP.GERAR_NOTA_REMESSA, 0), 0, 0, 1)), 0) GERAR_NOTA_REMESSA\n"
      "  FROM ZELTA_VEN.ROMANEIO RO, ZELTA_VEN.PEDIDO PD, ZELTA_VEN.CATEGORIA_PEDIDO CP\n"
      " WHERE PD.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO\n"
      "   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = PD.SEQUENCIAL_CATEGORIA_PEDIDO\n"
      "   AND NVL(RO.SEQUENCIAL_ROMANEIO_MESTRE, RO.SEQUENCIAL_ROMANEIO) = :SEQUENCIAL_ROMANEIO");
  q.ParamByName("SEQUENCIAL_ROMANEIO")->SetValue(Numero(romaneio));
  q.Open();
  return {Inteiro(q.Fields()[0]->Value()), Inteiro(q.Fields()[1]->Value())};
}

std::int64_t FaturamentoAntecipadoRomaneio(std::int64_t romaneio) {
  return Inteiro(
      ValorConsulta("SELECT NVL(C.FATURAMENTO_ANTECIPADO, 0) FATURAMENTO_ANTECIPADO\n"
                    "  FROM ZELTA_VEN.CONTAINER C, ZELTA_VEN.PEDIDO P\n"
                    " WHERE C.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
                    "   AND P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO",
                    {{"SEQUENCIAL_ROMANEIO", Numero(romaneio)}}));
}

std::int64_t UtilizaICMSSTRet(std::int64_t romaneio) {
  return Inteiro(
      ValorConsulta("SELECT COUNT(*)\n"
                    "  FROM ZELTA_VEN.PEDIDO P\n"
                    "  JOIN ZELTA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
                    "  JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
                    "  JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
                    "  JOIN ZELTA_MAT.ESTADO ES ON ES.UF = C.UF\n"
                    "  JOIN ZELTA_VEN.ITEM_GRUPO_ICMS G\n"
                    "    ON G.SEQUENCIAL_GRUPO_ICMS = PR.SEQUENCIAL_GRUPO_ICMS\n"
                    "   AND G.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"
                    "   AND G.DESTINO = ES.CODIGO_REGIAO_UF\n"
                    "   AND G.CODIGO_SITUACAO_TRIBUTARIA = '060'\n"
                    " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
                    "   AND G.CALCULA_ICMSST_RETIDO_ANT = 1",
                    {{"SEQUENCIAL_ROMANEIO", Numero(romaneio)}}));
}

bool ExisteQtdSuficiente(double qtd, double material, double empresa) {
  rtl::Variant soma = ValorConsulta(
      "SELECT SUM(I.QUANTIDADE)\n"
      "  FROM ZELTA_MAT.ITEM_ENTRADA I, ZELTA_MAT.NOTA_ENTRADA N\n"
      " WHERE I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA\n"
      "   AND N.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
      "   AND I.CODIGO_MATERIAL = :CODIGO_MATERIAL\n"
      "   AND I.VALOR_ICMS_ST_RETIDO > 0\n"
      "   AND I.BASE_CALCULO_ICMS_ST_RETIDO > 0\n"
      "   AND I.QUANTIDADE > 0",
      {{"CODIGO_EMPRESA", rtl::Variant(empresa)}, {"CODIGO_MATERIAL", rtl::Variant(material)}});
  return (soma.IsNull() ? 0.0 : soma.AsFloat()) >= qtd;
}

bool VerificaICMSRetido(std::int64_t romaneio, double empresa,
                        const std::function<std::int64_t(std::int64_t)>& material) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT I.SEQUENCIAL_PRODUTO, SUM(I.QUANTIDADE) QUANTIDADE\n"
      "  FROM ZELTA_VEN.PEDIDO P, ZELTA_VEN.ITEM_PEDIDO I\n"
      " WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
      "   AND P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
      " GROUP BY I.SEQUENCIAL_PRODUTO");
  q.ParamByName("SEQUENCIAL_ROMANEIO")->SetValue(Numero(romaneio));
  q.Open();
  for (; !q.Eof(); q.Next()) {
    double m = static_cast<double>(material(q.Fields()[0]->AsInteger()));
    if (!ExisteQtdSuficiente(q.Fields()[1]->AsFloat(), m, empresa)) return false;
  }
  return true;
}

bool FreteSemValor(std::int64_t romaneio) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT CODIGO_MODALIDADE_FRETE, data_fechamento_frete FROM ZELTA_VEN.ROMANEIO R\n"
      " WHERE R.FRETE = 'E' AND NVL(R.VALOR_FRETE,0) = 0 AND R.SEQUENCIAL_ROMANEIO = "
      ":SEQUENCIAL_ROMANEIO");
  q.ParamByName("SEQUENCIAL_ROMANEIO")->SetAsInteger(romaneio);
  q.Open();
  return !q.IsEmpty() && Inteiro(q.Fields()[0]->Value()) == 0;
}

std::optional<std::string> PesagemSemPesoBruto(std::int64_t idPesagem) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT P.ID_PESAGEM, TO_CHAR(P.DATA_CRIACAO, 'DD/MM/YYYY') DATA FROM ZELTA_PEC.PESAGEM P\n"
      " WHERE NVL(P.PESO_BRUTO, 0) = 0 AND P.ID_PESAGEM = :ID_PESAGEM");
  q.ParamByName("ID_PESAGEM")->SetValue(Numero(idPesagem));
  q.Open();
  if (q.IsEmpty()) return std::nullopt;
  return q.FieldByName("DATA")->AsString();
}

TLiberacaoPeso LeLiberacaoPeso(std::int64_t romaneio) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT DIFERENCA_PESO, ID_PESAGEM, USUARIO_LIBERACAO_PESO, JUSTIFICATIVA_LIBERACAO_PESO\n"
      "  FROM ZELTA_VEN.ROMANEIO R WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");
  q.ParamByName("SEQUENCIAL_ROMANEIO")->SetAsInteger(romaneio);
  q.Open();
  TLiberacaoPeso l;
  if (q.IsEmpty()) return l;
  l.Diferenca = q.Fields()[0]->IsNull() ? 0 : q.Fields()[0]->AsFloat();
  l.TemPesagem = !q.Fields()[1]->IsNull();
  l.Liberado = !q.Fields()[2]->IsNull() || !q.Fields()[3]->IsNull();
  return l;
}

TContagemPedidos ContaPedidosPendentes(std::int64_t romaneio) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT COUNT(*) COUNT_TOTAL_PEDIDOS,\n"
      "       NVL(SUM(CASE WHEN P.SITUACAO = 'E' THEN 1 ELSE 0 END), 0) COUNT_PEDIDOS_PENDENTES\n"
      "  FROM ZELTA_VEN.PEDIDO P, ZELTA_VEN.ROMANEIO RO\n"
      " WHERE P.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO\n"
      "   AND NVL(RO.SEQUENCIAL_ROMANEIO_MESTRE, RO.SEQUENCIAL_ROMANEIO) = :SEQUENCIAL_ROMANEIO");
  q.ParamByName("SEQUENCIAL_ROMANEIO")->SetValue(Numero(romaneio));
  q.Open();
  return {Inteiro(q.Fields()[0]->Value()), Inteiro(q.Fields()[1]->Value())};
}

bool GeraMDFeAutomatico(double codigoEmpresa) {
  // The carrier consulted is the company's own (same CNPJ), not the load's carrier.
  rtl::Variant v = ValorConsulta(
      "select nvl(t.gera_mdfe_automatico,0) gera_mdfe_automatico\n"
      "  from ZELTA_VEN.transportadora t, ZELTA_FIS.empresa e\n"
      " where t.cgc = e.cnpj and e.codigo_empresa = :codigo_empresa",
      {{"codigo_empresa", rtl::Variant(codigoEmpresa)}});
  return Inteiro(v) == 1;
}

// ------------------------------------------------------------------ order files

void AbreArquivosFaturamento(data::TQuery& q, std::int64_t romaneio) {
  q.Close();
  q.SetSQLText(
      "SELECT AF.COMANDO, PD.SEQUENCIAL_PEDIDO, PD.CODIGO_EMPRESA, :DIRETORIO DIRETORIO,\n"
      "       :SITUACAO_NOTA SITUACAO_NOTA, :GERA_LOG GERA_LOG\n"
      "  FROM ZELTA_VEN.ROMANEIO RO, ZELTA_VEN.PEDIDO PD, ZELTA_FIN.CLIENTE CL,\n"
      "       ZELTA_VEN.ARQUIVO_FATURAMENTO AF\n"
      " WHERE PD.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO\n"
      "   AND NVL(RO.SEQUENCIAL_ROMANEIO_MESTRE, RO.SEQUENCIAL_ROMANEIO) = "
      ":SEQUENCIAL_ROMANEIO\n"
      "   AND CL.CODIGO_CLIENTE = PD.CODIGO_CLIENTE\n"
      "   AND AF.ID_ARQUIVO_FATURAMENTO = CL.ID_ARQUIVO_FATURAMENTO\n"
      "   AND AF.COMANDO IS NOT NULL\n"
      "   AND PD.SITUACAO = 'F'\n"
      " ORDER BY PD.SEQUENCIAL_PEDIDO");
  std::string pasta;
  std::error_code erro;
  std::filesystem::path temp = std::filesystem::temp_directory_path(erro);
  if (!erro) pasta = temp.string().substr(0, 260);
  q.ParamByName("SEQUENCIAL_ROMANEIO")->SetValue(Numero(romaneio));
  q.ParamByName("DIRETORIO")->SetValue(rtl::Variant(pasta));
  q.ParamByName("SITUACAO_NOTA")->SetValue(rtl::Variant(std::string("D")));
  q.ParamByName("GERA_LOG")->SetValue(Numero(1));
  q.Open();
}

void LimpaEnvioArquivoFaturamento(std::int64_t romaneio) {
  ExecutaComando(std::string("DELETE FROM ZELTA_VEN.ENVIO_ARQUIVO_FATURAMENTO\n"
                             " WHERE SEQUENCIAL_PEDIDO IN (") +
                     kPedidosRomaneioEFilhos +
                     ")\n"
                     "   AND SITUACAO_ENVIO = 0",
                 {{"SEQUENCIAL_ROMANEIO", Numero(romaneio)}});
}

// ------------------------------------------------------------------ webhook notice

bool PossuiReclassificacao(double romaneio) {
  return RomaneioPossuiReclassificacao(romaneio);
}
