#include "manifests/detail/RomaneioDetalhe.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <vector>

#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Arquivos.h"
#include "manifests/LinhasAlteradas.h"
#include "manifests/list/Romaneio.h"
#include "platform/data/DBTables.h"
#include "platform/net/Smtp.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Rounding.h"
#include "platform/rtl/Scrambler.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Utf.h"
#include "platform/vcl/Dialogs.h"

namespace {

using Binds = std::vector<std::pair<std::string, rtl::Variant>>;

std::unique_ptr<data::TQuery> Abre(const std::string& sql, const Binds& binds) {
  auto q = std::make_unique<data::TQuery>(&Database1());
  q->SetSQLText(sql);
  for (const auto& [nome, valor] : binds) {
    data::TParam* p = q->ParamByName(nome);
    if (valor.IsNull()) p->SetDataType(data::ftInteger);
    p->SetValue(valor);
  }
  q->Open();
  return q;
}

rtl::Variant Valor(const std::string& sql, const Binds& binds) {
  auto q = Abre(sql, binds);
  return q->IsEmpty() ? rtl::Variant() : q->Fields()[0]->Value();
}

void Executa(const std::string& sql, const Binds& binds) {
  data::TQuery q(&Database1());
  q.SetSQLText(sql);
  for (const auto& [nome, valor] : binds) {
    data::TParam* p = q.ParamByName(nome);
    if (valor.IsNull()) p->SetDataType(data::ftInteger);
    p->SetValue(valor);
  }
  q.ExecSQL();
}

double Num(const rtl::Variant& v) {
  return v.IsNull() ? 0.0 : v.AsFloat();
}

}  // namespace

// ------------------------------------------------------------------ posting rules

bool TransportadoraTerceiro(const rtl::Variant& transportadora) {
  if (transportadora.IsNull()) return false;
  auto q = Abre(
      "SELECT T.SEQUENCIAL_TRANSPORTADORA,\n"
      "       (SELECT COUNT(*) FROM ZELTA_FIS.EMPRESA E\n"
      "         WHERE ZELTA.SO_NUMERO(E.CNPJ) = ZELTA.SO_NUMERO(T.CGC)) PROPRIAS\n"
      "  FROM ZELTA_VEN.TRANSPORTADORA T\n"
      " WHERE T.SEQUENCIAL_TRANSPORTADORA = :T",
      {{"T", transportadora}});
  return !q->IsEmpty() && q->FieldByName("PROPRIAS")->AsInteger() == 0;
}

TPedidoCTe LePedidoCTe(const rtl::Variant& idPedidoCTe) {
  TPedidoCTe p;
  if (idPedidoCTe.IsNull()) return p;
  auto q = Abre(
      "SELECT C.SITUACAO, T.SEQUENCIAL_TRANSPORTADORA,\n"
      "       ZELTA_FIS.PKG_CTE_PEDIDO.SALDO_PEDIDO_CTE(C.ID_CTE_PEDIDO) SALDO_PEDIDO\n"
      "  FROM ZELTA_FIS.CTE_PEDIDO C\n"
      "  LEFT JOIN ZELTA_VEN.TRANSPORTADORA T ON T.ID_ENTIDADE = C.ID_ENTIDADE_EMITENTE\n"
      " WHERE C.ID_CTE_PEDIDO = :ID",
      {{"ID", idPedidoCTe}});
  if (q->IsEmpty()) return p;
  p.Existe = true;
  p.Situacao = q->FieldByName("SITUACAO")->AsString();
  p.TransportadoraEmitente = q->FieldByName("SEQUENCIAL_TRANSPORTADORA")->Value();
  p.Saldo = Num(q->FieldByName("SALDO_PEDIDO")->Value());
  return p;
}

std::int64_t PedidosNaoExpedidos(std::int64_t romaneio) {
  return Valor(
             "SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO P, ZELTA_VEN.ROMANEIO R\n"
             " WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
             "   AND NVL(R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO) = :R\n"
             "   AND NVL(P.EXPEDIDO, 0) = 0",
             {{"R", romaneio}})
      .AsInteger();
}

TContainerRomaneio ContainerDoRomaneio(std::int64_t romaneio) {
  auto q = Abre(
      "SELECT C.NUMERO_CONTAINER, C.LACRE, C.LACRE_SIF\n"
      "  FROM ZELTA_VEN.CONTAINER C, ZELTA_VEN.PEDIDO P\n"
      " WHERE C.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
      "   AND P.SEQUENCIAL_ROMANEIO = :R\n"
      "   AND EXISTS (SELECT 1 FROM ZELTA_VEN.PARAMETRO_EXPORTACAO X\n"
      "                WHERE X.CODIGO_EMPRESA = P.CODIGO_EMPRESA)\n"
      " ORDER BY C.ID_CONTAINER",
      {{"R", romaneio}});
  TContainerRomaneio c;
  if (q->IsEmpty()) return c;
  c.Achou = true;
  c.Numero = q->FieldByName("NUMERO_CONTAINER")->Value();
  c.Lacre = q->FieldByName("LACRE")->Value();
  c.LacreSif = q->FieldByName("LACRE_SIF")->Value();
  return c;
}

// ------------------------------------------------------------------ master manifest

namespace {

// Invoices of an order of manifest RO that count: a redelivery counts its closed deliveries
// on RO; other orders their invoices (of remittance on another's account too), not manual ones.
#define ENTREGAS_FECHADAS                                                      \
  "(SELECT COUNT(*) FROM ZELTA_VEN.CONTROLE_PEDIDO_ENTREGAS CE\n"              \
  "  WHERE CE.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND CE.SITUACAO = 'F'\n" \
  "    AND CE.SEQUENCIAL_ROMANEIO_REENTREGA = RO.SEQUENCIAL_ROMANEIO)"
#define NOTAS_DO_PEDIDO(CONDICAO)                                                             \
  "(SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA N\n"                                            \
  "  WHERE NVL(N.SQ_PEDIDO_REMESSA_CONTA_ORDEM, N.SEQUENCIAL_PEDIDO) = P.SEQUENCIAL_PEDIDO\n" \
  "    AND NVL(N.ORIGEM, ' ') <> 'M'" CONDICAO ")"

// Every candidate master of the company dated :DIA with its type.
#define TIPOS_ROMANEIO_MESTRE \
  "SELECT R.SEQUENCIAL_ROMANEIO, R.DATA, R.PLACA_VEICULO, R.CODIGO_MOTORISTA, CASE\n" \
  "         WHEN G.PEDIDOS_FATURADOS < G.PEDIDOS AND R.PLACA_VEICULO IS NOT NULL\n" \
  "              AND R.UF_PLACA IS NOT NULL AND R.NUMERO_LACRE IS NOT NULL THEN 'A'\n" \
  "         WHEN G.PEDIDOS_FATURADOS < G.PEDIDOS AND R.CODIGO_MODALIDADE_FRETE = 9\n" \
  "              AND R.NUMERO_LACRE IS NOT NULL THEN 'A'\n" \
  "         WHEN G.PEDIDOS_FATURADOS < G.PEDIDOS THEN 'P'\n" \
  "         WHEN G.NOTAS_IMPRESSAS < G.NOTAS_FISCAIS THEN 'F'\n" \
  "         WHEN G.NOTAS_IMPRESSAS > 0 AND G.NOTAS_IMPRESSAS >= G.NOTAS_FISCAIS THEN 'I'\n" \
  "         WHEN G.PEDIDOS_FATURADOS >= G.PEDIDOS THEN 'F'\n" \
  "         ELSE 'P' END TIPO\n" \
  "  FROM ZELTA_VEN.ROMANEIO R\n" \
  "  JOIN (SELECT NVL(RO.SEQUENCIAL_ROMANEIO_MESTRE, RO.SEQUENCIAL_ROMANEIO) MESTRE,\n" \
  "               SUM(CASE WHEN NVL(P.SITUACAO, ' ') <> 'C' THEN 1 ELSE 0 END) PEDIDOS,\n" \
  "               SUM(CASE WHEN NVL(P.REENTREGA, 0) <> 0 THEN " ENTREGAS_FECHADAS "\n" \
  "                        WHEN P.SITUACAO = 'F' THEN 1 ELSE 0 END) PEDIDOS_FATURADOS,\n" \
  "               SUM(CASE WHEN NVL(P.REENTREGA, 0) <> 0 THEN " ENTREGAS_FECHADAS "\n" \
  "                        ELSE " NOTAS_DO_PEDIDO("") " END) NOTAS_FISCAIS,\n" \
  "               SUM(CASE WHEN NVL(P.REENTREGA, 0) <> 0 THEN " ENTREGAS_FECHADAS "\n" \
  "                        ELSE " NOTAS_DO_PEDIDO( \
  "\n    AND (N.SITUACAO IN ('C', 'R', 'I')" \
  " OR (N.SITUACAO = 'G' AND NVL(CP.GERA_DOC_SEM_VALIDADE_FISCAL, 0) <> 0))") \
  " END) NOTAS_IMPRESSAS\n" \
  "          FROM ZELTA_VEN.ROMANEIO RO\n" \
  "          JOIN ZELTA_VEN.PEDIDO P ON P.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO\n" \
  "          JOIN ZELTA_VEN.CATEGORIA_PEDIDO CP\n" \
  "            ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO\n" \
  "         WHERE TRUNC(RO.DATA) = :DIA AND P.ID_ESPECIE_COBRANCA IS NOT NULL\n" \
  "           AND EXISTS (SELECT 1 FROM ZELTA_VEN.ITEM_PEDIDO I\n" \
  "                        WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n" \
  "                          AND I.QUANTIDADE_FATURAR > 0)\n" \
  "         GROUP BY NVL(RO.SEQUENCIAL_ROMANEIO_MESTRE, RO.SEQUENCIAL_ROMANEIO)) G\n" \
  "    ON G.MESTRE = R.SEQUENCIAL_ROMANEIO\n" \
  " WHERE NVL(R.TRANSBORDO_CARGA, 0) = 0\n" \
  "   AND R.CODIGO_EMPRESA = :EMPRESA AND NVL(R.SITUACAO, ' ') <> 'C'\n" \
  "   AND TRUNC(R.DATA) = :DIA AND R.SEQUENCIAL_ROMANEIO_MESTRE IS NULL AND G.PEDIDOS > 0"

const char* const kSqlTipoRomaneioMestre =
    "SELECT T.TIPO FROM (\n" TIPOS_ROMANEIO_MESTRE ") T WHERE T.SEQUENCIAL_ROMANEIO = :ROMANEIO";

}  // namespace

std::string TipoRomaneioMestre(std::int64_t candidato, const rtl::Variant& empresa,
                               rtl::TDateTime dia) {
  rtl::Variant tipo = Valor(kSqlTipoRomaneioMestre, {{"ROMANEIO", rtl::Variant(candidato)},
                                                     {"EMPRESA", empresa},
                                                     {"DIA", rtl::Variant(rtl::DateOf(dia))}});
  return tipo.IsNull() ? std::string() : tipo.AsString();
}

bool RomaneioMestreElegivel(std::int64_t candidato, std::int64_t romaneio,
                            const rtl::Variant& empresa, rtl::TDateTime dia) {
  if (candidato == romaneio) return false;
  const std::string tipo = TipoRomaneioMestre(candidato, empresa, dia);
  return tipo == "A" || tipo == "P";
}

// Newest first; the driver by name.
const char* const kSqlPesquisaRomaneioMestre =
    "SELECT T.SEQUENCIAL_ROMANEIO \"Romaneio\", T.PLACA_VEICULO \"Placa Veículo\",\n"
    "       F.NOME \"Motorista\"\n"
    "  FROM (\n" TIPOS_ROMANEIO_MESTRE
    ") T\n"
    "  LEFT JOIN ZELTA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = T.CODIGO_MOTORISTA\n"
    " WHERE T.TIPO IN ('A', 'P') AND T.SEQUENCIAL_ROMANEIO <> :ROMANEIO\n"
    " ORDER BY T.DATA DESC, T.SEQUENCIAL_ROMANEIO DESC";

std::string DescricaoRomaneioMestre(std::int64_t mestre) {
  auto q = Abre(
      "SELECT R.PLACA_VEICULO, F.NOME FROM ZELTA_VEN.ROMANEIO R\n"
      "  LEFT JOIN ZELTA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = R.CODIGO_MOTORISTA\n"
      " WHERE R.SEQUENCIAL_ROMANEIO = :R",
      {{"R", rtl::Variant(mestre)}});
  if (q->IsEmpty()) return {};
  rtl::Variant placa = q->Fields()[0]->Value(), nome = q->Fields()[1]->Value();
  if (placa.IsNull()) return nome.IsNull() ? std::string() : nome.AsString();
  return placa.AsString() + " - " + (nome.IsNull() ? std::string() : nome.AsString());
}

// ------------------------------------------------------------------ load tab

void GravaChaveRomaneio(std::int64_t romaneio) {
  LimpaClausulaIn(1);
  InsereClausulaIn(1, rtl::Variant(romaneio));
  auto q = Abre(
      "SELECT SEQUENCIAL_ROMANEIO FROM ZELTA_VEN.ROMANEIO\n"
      " WHERE SEQUENCIAL_ROMANEIO_MESTRE = :R AND NVL(TRANSBORDO_CARGA, 0) = 1",
      {{"R", romaneio}});
  for (; !q->Eof(); q->Next()) InsereClausulaIn(1, q->Fields()[0]->Value());
}

#define PEDIDO_COLUNAS(ROMANEIO, REENTREGA_PEDIDO, BOLETIM)                                    \
  "SELECT P.SEQUENCIAL_PEDIDO, " ROMANEIO                                                      \
  " SEQUENCIAL_ROMANEIO, P.NUMERO_PEDIDO,\n"                                                   \
  "       P.ORDEM_CARREGAMENTO, P.DATA_EMISSAO, P.CODIGO_REPRESENTANTE,\n"                     \
  "       P.SEQUENCIAL_REGIAO_VENDA SQ_REGIAO_VENDA_PEDIDO,\n"                                 \
  "       ZELTA_VEN.VALOR_PEDIDO(P.SEQUENCIAL_PEDIDO) VALOR_PEDIDO,\n"                         \
  "       C.RAZAO_SOCIAL, C.NOME_FANTAZIA, C.CGC, C.UF, C.HORARIO_RECEBIMENTO,\n"              \
  "       S.DESCRICAO DESCRICAO_SETOR_ENTREGA,\n"                                              \
  "       CASE WHEN P.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL THEN LE.CIDADE ELSE C.CIDADE END\n" \
  "         CIDADE,\n"                                                                         \
  "       NVL(P.LOCAL_EXPEDICAO, 'L') LOCAL_EXPEDICAO,\n"                                      \
  "       DECODE(NVL(P.LOCAL_EXPEDICAO, 'L'), 'L', 'Local', 'Armazem') DESCRICAO_LOCAL,\n"     \
  "       0 MARCAR, NVL(P.REENTREGA, 0) REENTREGA,\n"                                          \
  "       DECODE(NVL(P.REENTREGA, 0), 1, 'Sim', 'Não') DESCRICAO_REENTREGA,\n"                \
  "       " REENTREGA_PEDIDO " REENTREGA_PEDIDO, " BOLETIM " ID_BOLETIM_OCORRENCIA_DEV\n"

#define PEDIDO_JUNCOES                                                                 \
  "  LEFT JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"           \
  "  LEFT JOIN ZELTA_VEN.SETOR_ENTREGA S ON S.ID_SETOR_ENTREGA = C.ID_SETOR_ENTREGA\n" \
  "  LEFT JOIN ZELTA_FIN.LOCAL_ENTREGA LE\n"                                           \
  "    ON LE.SEQUENCIAL_LOCAL_ENTREGA = P.SEQUENCIAL_LOCAL_ENTREGA\n"

const char* const kSqlPedidosRomaneio =
    "SELECT * FROM (\n" PEDIDO_COLUNAS(
        "P.SEQUENCIAL_ROMANEIO", "0",
        "(SELECT MAX(CE.ID_BOLETIM_OCORRENCIA_DEV) FROM ZELTA_VEN.CONTROLE_PEDIDO_ENTREGAS CE"
        " WHERE CE.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"
        " AND CE.SEQUENCIAL_ROMANEIO_REENTREGA = P.SEQUENCIAL_ROMANEIO)")
    "  FROM ZELTA_VEN.PEDIDO P\n" PEDIDO_JUNCOES
    " WHERE P.SEQUENCIAL_PEDIDO > 0\n"
    "   AND P.SEQUENCIAL_ROMANEIO IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 1)\n"
    "UNION ALL\n" PEDIDO_COLUNAS("CR.SEQUENCIAL_ROMANEIO_REENTREGA", "1",
                                  "CR.ID_BOLETIM_OCORRENCIA_DEV")
    "  FROM ZELTA_VEN.CONTROLE_PEDIDO_ENTREGAS CR\n"
    "  JOIN ZELTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = CR.SEQUENCIAL_PEDIDO\n" PEDIDO_JUNCOES
    " WHERE CR.SEQUENCIAL_ROMANEIO IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 1)\n"
    "   AND CR.SEQUENCIAL_ROMANEIO_REENTREGA IS NOT NULL\n"
    ") PEDIDOS\n";

TResumoPeso ResumoPeso(const rtl::Variant& veiculo, const std::string& tipoTransporte,
                       const rtl::Variant& transportadora) {
  TResumoPeso r;
  // Capacity.
  auto capacidadeDe = [&](const char* sql, const rtl::Variant& chave) {
    auto q = Abre(sql, {{"C", chave}});
    if (q->IsEmpty()) return false;
    r.Capacidade = Num(q->Fields()[0]->Value());
    r.CapacidadeM3 = Num(q->Fields()[1]->Value());
    return true;
  };
  const char* kVeiculo =
      "SELECT CAPACIDADE_CARGA, CAPACIDADE_M3 FROM ZELTA_FRO.EQUIPAMENTO"
      " WHERE CODIGO_EQUIPAMENTO = :C";
  const char* kTransportadora =
      "SELECT CAPACIDADE_CARGA, CAPACIDADE_M3 FROM ZELTA_VEN.TRANSPORTADORA"
      " WHERE SEQUENCIAL_TRANSPORTADORA = :C";
  if (tipoTransporte == "PR") {
    if (veiculo.IsNull() || !capacidadeDe(kVeiculo, veiculo))
      if (!transportadora.IsNull()) capacidadeDe(kTransportadora, transportadora);
  } else if (tipoTransporte == "TE" && !transportadora.IsNull()) {
    capacidadeDe(kTransportadora, transportadora);
  }

  // The items of the load's orders.
  auto q = Abre(
      "SELECT I.SEQUENCIAL_PEDIDO, I.TIPO_UNIDADE_MEDIDA, I.QUANTIDADE, I.QUANTIDADE_FATURAR,\n"
      "       I.QUANTIDADE_PESO, I.QUANTIDADE_PESO_BRUTO, I.QUANTIDADE_EXPEDIDO,\n"
      "       I.VALOR_UNITARIO, NVL(I.EXPEDIDO, 0) EXPEDIDO, I.MODO_EMBARQUE,\n"
      "       I.PESO_MEDIO_ESTOQUE, PR.SEQUENCIAL_PRODUTO, PR.PESO_BRUTO, PR.PESO_LIQUIDO,\n"
      "       PR.VOLUME, NVL(PR.QUANTIDADE_CAIXA, 1) QUANTIDADE_CAIXA, PR.QUANTIDADE_EMBALAGEM,\n"
      "       NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) UNIDADE_PESO,\n"
      "       PR.CODIGO_MATERIAL,\n"
      "       (SELECT MIN(RF.SEQUENCIAL_PRODUTO) FROM ZELTA_VEN.PRODUTO RF\n"
      "         WHERE RF.CODIGO_MATERIAL = PR.CODIGO_MATERIAL AND RF.QUANTIDADE_CAIXA = 1)\n"
      "         REFERENCIA\n"
      "  FROM ZELTA_VEN.PEDIDO P, ZELTA_VEN.ITEM_PEDIDO I, ZELTA_VEN.PRODUTO PR\n"
      " WHERE P.SEQUENCIAL_ROMANEIO IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 1)\n"
      "   AND NVL(P.SITUACAO, ' ') <> 'C'\n"
      "   AND I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
      "   AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO",
      {});
  std::map<std::int64_t, bool> pedidos;
  // Box products: the quantity to bill per (box size, reference product).
  std::map<std::pair<double, std::int64_t>, double> caixas;
  for (; !q->Eof(); q->Next()) {
    auto v = [&](const char* c) { return q->FieldByName(c)->Value(); };
    auto n = [&](const char* c) { return Num(v(c)); };
    pedidos[v("SEQUENCIAL_PEDIDO").AsInteger()] = true;
    const std::string tipo =
        v("TIPO_UNIDADE_MEDIDA").IsNull() ? "" : v("TIPO_UNIDADE_MEDIDA").AsString();
    const bool kg = !v("UNIDADE_PESO").IsNull() && v("UNIDADE_PESO").AsString() == "KG";
    const bool expedido = n("EXPEDIDO") == 1;
    const double qtd = n("QUANTIDADE"), preco = n("VALOR_UNITARIO");
    const double qtdPeso = n("QUANTIDADE_PESO");
    // Value, over every item.
    if (expedido && tipo == "U") {
      if (kg)
        r.ValorTotal += (qtdPeso != 0 ? qtdPeso : qtd * n("PESO_BRUTO")) * preco;
      else
        r.ValorTotal += (n("QUANTIDADE_EXPEDIDO") != 0 ? n("QUANTIDADE_EXPEDIDO") : qtd) * preco;
    } else if (expedido) {
      r.ValorTotal += (qtdPeso != 0 ? qtdPeso : qtd) * preco;
    } else {
      r.ValorTotal += (tipo == "U" && kg ? qtd * n("PESO_BRUTO") : qtd) * preco;
    }
    // Weights only of what is still to bill.
    const double faturar = n("QUANTIDADE_FATURAR");
    if (!(faturar > 0)) continue;
    const double caixa = n("QUANTIDADE_CAIXA");
    if (caixa != 1) {
      if (!v("REFERENCIA").IsNull()) caixas[{caixa, v("REFERENCIA").AsInteger()}] += faturar;
      continue;
    }
    // Gross weight.
    if (!v("QUANTIDADE_PESO").IsNull() && qtdPeso != 0)
      r.PesoBruto += qtdPeso;
    else if (!v("QUANTIDADE_PESO").IsNull() || !expedido) {
      const bool granelExpedido =
          expedido && !v("MODO_EMBARQUE").IsNull() && v("MODO_EMBARQUE").AsString() == "L";
      if (!granelExpedido) r.PesoBruto += tipo == "P" ? qtd : qtd * n("PESO_LIQUIDO");
    }
    if (expedido) {
      if (qtdPeso > 0)
        r.PesoLiquido += qtdPeso;
      else if (tipo == "U")
        r.PesoLiquido +=
            qtd * (!v("PESO_MEDIO_ESTOQUE").IsNull() ? n("PESO_MEDIO_ESTOQUE") : n("PESO_LIQUIDO"));
      else
        r.PesoLiquido += qtd;
      r.Volume += n("QUANTIDADE_PESO_BRUTO") * n("VOLUME");
    } else {
      const double embalagem = n("QUANTIDADE_EMBALAGEM") != 0 ? n("QUANTIDADE_EMBALAGEM") : 1;
      r.PesoLiquido +=
          tipo == "P" ? qtd : qtd * (kg ? n("PESO_LIQUIDO") : n("PESO_LIQUIDO") / embalagem);
      r.Volume += (tipo == "P" ? qtd : qtd * (kg ? n("PESO_BRUTO") : n("PESO_BRUTO") / embalagem)) *
                  n("VOLUME");
    }
  }
  for (const auto& [chave, soma] : caixas) {
    const double caixa = chave.first;
    auto ref = Abre(
        "SELECT PESO_BRUTO, PESO_LIQUIDO, VOLUME FROM ZELTA_VEN.PRODUTO"
        " WHERE SEQUENCIAL_PRODUTO = :P",
        {{"P", rtl::Variant(chave.second)}});
    const double bruto = Num(ref->Fields()[0]->Value()), liquido = Num(ref->Fields()[1]->Value()),
                 volume = Num(ref->Fields()[2]->Value());
    const double inteiras = std::trunc(soma / caixa);
    if (inteiras > 0) {
      r.PesoBruto += inteiras * bruto;
      r.PesoLiquido += inteiras * liquido;
      r.Volume += inteiras * volume;
    }
    const double resto = rtl::RoundDecimal((soma / caixa - inteiras) * caixa, 6);
    if (resto > 0) {
      r.PesoBruto += resto * bruto / caixa;
      r.PesoLiquido += resto * liquido / caixa;
      r.Volume += resto * volume / caixa;
    }
  }
  r.QuantidadeTotal = static_cast<std::int64_t>(pedidos.size());
  r.CapacidadeDisponivel = r.Capacidade - r.PesoBruto;
  r.CapacidadeDisponivelM3 = r.CapacidadeM3 - r.Volume;
  return r;
}

std::optional<double> PesoBalancao(const std::string& placa, const rtl::Variant& empresa,
                                   const rtl::Variant& dataSaida) {
  if (placa.empty() || dataSaida.IsNull()) return std::nullopt;
  auto q = Abre(
      "SELECT PESO_LIQUIDO FROM ZELTA_PEC.PESAGEM\n"
      " WHERE REPLACE(REPLACE(PLACA, '-', ''), ' ', '') = REPLACE(REPLACE(:PLACA, '-', ''), ' ', "
      "'')\n"
      "   AND CODIGO_EMPRESA = :EMPRESA AND PESO_BRUTO > 0\n"
      "   AND TRUNC(DATA_PESO_BRUTO) BETWEEN TRUNC(:SAIDA) - 1 AND TRUNC(:SAIDA)\n"
      " ORDER BY ID_PESAGEM DESC",
      {{"PLACA", rtl::Variant(placa)}, {"EMPRESA", empresa}, {"SAIDA", dataSaida}});
  if (q->IsEmpty()) return std::nullopt;
  return Num(q->Fields()[0]->Value());
}

vcl::TColor CorPesoBalancao(double pesoBruto, double pesoBalancao) {
  return rtl::RoundDecimal(std::fabs(pesoBalancao - pesoBruto), 3) > 40 ? vcl::clRed : vcl::clNavy;
}

bool PermiteRemoverPedidos(const rtl::Variant& empresa) {
  return Valor(
             "SELECT COUNT(*) FROM ZELTA_VEN.PERMISSAO_REMOVER_PEDIDO_ROM\n"
             " WHERE CODIGO_EMPRESA = :E AND USUARIO = :U",
             {{"E", empresa}, {"U", rtl::Variant(UsuarioAtual())}})
             .AsInteger() > 0;
}

bool PermiteAlterarRomaneioIntegrado(std::int64_t romaneio) {
  rtl::Variant permite =
      Valor("SELECT PERMITE_ALTERAR_ROM_INTEGRADO FROM ZELTA_RH.FUNCIONARIO WHERE USERNAME = :U",
            {{"U", rtl::Variant(UsuarioAtual())}});
  if (!permite.IsNull() && permite.AsInteger() == 1) return true;
  return Valor(
             "SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO P\n"
             " WHERE P.SEQUENCIAL_ROMANEIO = :R\n"
             "   AND EXISTS (SELECT 1 FROM ZELTA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO X\n"
             "                WHERE X.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)",
             {{"R", rtl::Variant(romaneio)}})
             .AsInteger() == 0;
}

const char* const kMsgPedidosExpedidos =
    "Não é possível concluir a operação, pois existem Pedidos com Itens Expedidos para esse "
    "Romaneio!";

namespace {

void HistoricoRemocao(std::int64_t pedido, std::int64_t romaneio, std::int64_t motivo) {
  Executa(
      "INSERT INTO ZELTA_VEN.HISTORICO_REMOCAO_PEDIDOS (ID_HISTORICO_REMOCAO_PEDIDOS,\n"
      "  SEQUENCIAL_PEDIDO, ROMANEIO, ID_MOTIVO_REMOCAO_ROM, USUARIO, DATA)\n"
      "VALUES (ZELTA_VEN.SQ_HISTORICO_REMOCAO_PED.NEXTVAL, :P, :R, :M, :U, SYSDATE)",
      {{"P", rtl::Variant(pedido)},
       {"R", rtl::Variant(romaneio)},
       {"M", rtl::Variant(motivo)},
       {"U", rtl::Variant(UsuarioAtual())}});
}

// The leaving rule of an order: no manifest, no position, no stamps. Only an order still on the
// manifest the list showed.
bool SaiDoRomaneio(std::int64_t pedido, std::int64_t romaneio) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "UPDATE ZELTA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = NULL, ORDEM_CARREGAMENTO = 0,\n"
      "       USUARIO_INCLUSAO_ROMANEIO = NULL, DATA_INCLUSAO_ROMANEIO = NULL\n"
      " WHERE SEQUENCIAL_PEDIDO = :P AND SEQUENCIAL_ROMANEIO = :ROMANEIO_ESPERADO");
  q.ParamByName("P")->SetAsInteger(pedido);
  q.ParamByName("ROMANEIO_ESPERADO")->SetAsInteger(romaneio);
  q.ExecSQL();
  return q.RowsAffected() == 1;
}

void LimpaItensSemPedidos(std::int64_t romaneio) {
  std::int64_t restam =
      Valor(
          "SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO P\n"
          " WHERE P.SEQUENCIAL_ROMANEIO = :R AND P.CODIGO_CLIENTE IS NOT NULL\n"
          "   AND P.CODIGO_REPRESENTANTE IS NOT NULL AND P.SEQUENCIAL_REGIAO_VENDA IS NOT NULL",
          {{"R", rtl::Variant(romaneio)}})
          .AsInteger();
  if (restam == 0)
    Executa("DELETE FROM ZELTA_VEN.ITEM_ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :R",
            {{"R", rtl::Variant(romaneio)}});
}

std::int64_t LotesExpedidos(std::int64_t pedido) {
  return Valor(
             "SELECT COUNT(*) FROM ZELTA_VEN.ITEM_PEDIDO_LOTE L, ZELTA_VEN.ITEM_PEDIDO I\n"
             " WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO\n"
             "   AND I.SEQUENCIAL_PEDIDO = :P",
             {{"P", rtl::Variant(pedido)}})
      .AsInteger();
}

[[noreturn]] void RecusaExpedidos() {
  vcl::MessageDlg(kMsgPedidosExpedidos, vcl::mtError, {vcl::mbOK});
  rtl::Abort();
}

}  // namespace

void RetiraPedidosSelecionados(const std::vector<TPedidoCarga>& pedidos, std::int64_t motivo) {
  TPedidosAlterados alterados;
  bool expedidos = false;
  EmTransacao([&] {
    std::vector<const TPedidoCarga*> seguem;
    for (const TPedidoCarga& p : pedidos) {
      if (!TravaPedidoNoRomaneio(p.Pedido, p.Romaneio)) {
        alterados.Acrescenta(p.Pedido, p.Numero);
        continue;
      }
      if (!p.Reentrega && LotesExpedidos(p.Pedido) > 0) {
        expedidos = true;
        return;
      }
      seguem.push_back(&p);
    }
    for (const TPedidoCarga* p : seguem) {
      if (p->Reentrega) {
        Executa(
            "BEGIN ZELTA_VEN.PKG_PEDIDO.DESFAZ_ROMANEIO_REENTREGA(:P_SEQUENCIAL_PEDIDO,"
            " :P_SEQUENCIAL_ROMANEIO, :P_ID_BOLETIM_OCORRENCIA_DEV); END;",
            {{"P_SEQUENCIAL_PEDIDO", rtl::Variant(p->Pedido)},
             {"P_SEQUENCIAL_ROMANEIO", rtl::Variant(p->Romaneio)},
             {"P_ID_BOLETIM_OCORRENCIA_DEV", p->Boletim}});
        HistoricoRemocao(p->Pedido, p->Romaneio, motivo);
        continue;
      }
      SaiDoRomaneio(p->Pedido, p->Romaneio);
      HistoricoRemocao(p->Pedido, p->Romaneio, motivo);
      LimpaItensSemPedidos(p->Romaneio);
    }
  });
  if (expedidos) RecusaExpedidos();
  alterados.Mostra();
}

void RetiraTodosPedidosRomaneio(std::int64_t romaneio, std::int64_t motivo) {
  bool expedidos = false;
  EmTransacao([&] {
    // Read under the manifest's lock: an order another clerk adds meanwhile waits, or is seen.
    TravaRomaneioAtivo(romaneio);
    std::vector<std::int64_t> pedidos;
    {
      auto q = Abre("SELECT SEQUENCIAL_PEDIDO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = :R",
                    {{"R", rtl::Variant(romaneio)}});
      for (; !q->Eof(); q->Next()) pedidos.push_back(q->Fields()[0]->AsInteger());
    }
    LimpaClausulaIn(55);
    for (std::int64_t p : pedidos) InsereClausulaIn(55, rtl::Variant(p));
    std::int64_t lotes =
        Valor(
            "SELECT COUNT(*) FROM ZELTA_VEN.ITEM_PEDIDO_LOTE L, ZELTA_VEN.ITEM_PEDIDO I,\n"
            "       ZELTA_VEN.PEDIDO P\n"
            " WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO\n"
            "   AND I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND P.SEQUENCIAL_ROMANEIO = :R\n"
            "   AND NVL(P.REENTREGA, 0) = 0",
            {{"R", rtl::Variant(romaneio)}})
            .AsInteger();
    if (lotes > 0) {
      expedidos = true;
      return;
    }
    for (std::int64_t p : pedidos)
      if (SaiDoRomaneio(p, romaneio)) HistoricoRemocao(p, romaneio, motivo);
    LimpaItensSemPedidos(romaneio);
  });
  if (expedidos) RecusaExpedidos();
}

// ------------------------------------------------------------------ warehouse file

namespace {

struct TCampo {
  const char* nome;
  int largura;
};

// A text field padded on the right; a value wider than the field is refused.
std::string Texto(const std::string& valor, TCampo campo, const std::string& item) {
  std::string cp = rtl::Utf8ToCp1252(valor);
  if (static_cast<int>(cp.size()) > campo.largura)
    throw rtl::Exception("O valor \"" + valor + "\" do campo " + campo.nome + " do item " + item +
                         " não cabe nas " + std::to_string(campo.largura) +
                         " posições do arquivo do armazém. Nenhum arquivo foi gerado.");
  return cp + std::string(campo.largura - cp.size(), ' ');
}

std::string Zeros(double valor, TCampo campo, const std::string& item) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%0*.0f", campo.largura, valor);
  std::string s = buf;
  if (static_cast<int>(s.size()) > campo.largura || valor < 0)
    throw rtl::Exception("O valor " + s + " do campo " + campo.nome + " do item " + item +
                         " não cabe nas " + std::to_string(campo.largura) +
                         " posições do arquivo do armazém. Nenhum arquivo foi gerado.");
  return s;
}

}  // namespace

std::string ArquivoArmazem(std::int64_t romaneio) {
  auto q = Abre(
      "SELECT PR.CODIGO_PRODUTO, PR.CODIGO_UNIDADE_MEDIDA, PR.TIPO_CLASSIFICACAO,\n"
      "       I.TIPO_UNIDADE_MEDIDA, I.QUANTIDADE, I.QUANTIDADE_EXPEDIDO, I.QUANTIDADE_PESO,\n"
      "       I.PESO_MEDIO_ESTOQUE, ER.QUANTIDADE QUANTIDADE_RESERVADA, ER.PESO PESO_RESERVADO,\n"
      "       P.SEQUENCIAL_PEDIDO, P.DATA_EMISSAO, R.PLACA_VEICULO, R.SEQUENCIAL_ROMANEIO,\n"
      "       S.CODIGO_SETOR_ENTREGA\n"
      "  FROM ZELTA_VEN.ROMANEIO R\n"
      "  JOIN ZELTA_VEN.PEDIDO P ON P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
      "  JOIN ZELTA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
      "  JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
      "  LEFT JOIN ZELTA_VEN.SETOR_ENTREGA S ON S.ID_SETOR_ENTREGA = R.ID_SETOR_ENTREGA\n"
      "  LEFT JOIN ZELTA_VEN.ESTOQUE_RESERVADO ER\n"
      "    ON ER.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO\n"
      " WHERE R.SEQUENCIAL_ROMANEIO = :R AND P.LOCAL_EXPEDICAO = 'A'\n"
      " ORDER BY I.SEQUENCIAL_ITEM_PEDIDO",
      {{"R", rtl::Variant(romaneio)}});
  std::string arquivo;
  for (; !q->Eof(); q->Next()) {
    auto v = [&](const char* c) { return q->FieldByName(c)->Value(); };
    auto n = [&](const char* c) { return Num(v(c)); };
    auto s = [&](const char* c) { return v(c).IsNull() ? std::string() : v(c).AsString(); };
    const std::string item =
        "do pedido " + s("SEQUENCIAL_PEDIDO") + " (produto " + s("CODIGO_PRODUTO") + ")";
    const std::string tipo = s("TIPO_UNIDADE_MEDIDA");
    double medio = 0;
    if (n("PESO_RESERVADO") != 0 && n("QUANTIDADE_RESERVADA") != 0)
      medio = !v("PESO_MEDIO_ESTOQUE").IsNull()
                  ? n("PESO_MEDIO_ESTOQUE")
                  : rtl::RoundDecimal(n("PESO_RESERVADO") / n("QUANTIDADE_RESERVADA"), 3);
    const double fator = medio == 0 ? 1 : medio;
    double quantidade = n("QUANTIDADE");
    if (v("QUANTIDADE_EXPEDIDO").IsNull())
      quantidade = n("QUANTIDADE");
    else if (n("QUANTIDADE_EXPEDIDO") > 0)
      quantidade = n("QUANTIDADE_EXPEDIDO");
    else if (tipo == "P")
      quantidade = std::round(n("QUANTIDADE") / fator + 0.499);
    double peso = n("QUANTIDADE");
    if (v("QUANTIDADE_PESO").IsNull())
      peso = n("QUANTIDADE");
    else if (n("QUANTIDADE_PESO") > 0)
      peso = n("QUANTIDADE_PESO");
    else if (tipo == "U")
      peso = rtl::RoundDecimal(n("QUANTIDADE") * fator, 3);
    std::string placa;
    for (char c : s("PLACA_VEICULO"))
      if (c != ' ') placa += c;
    placa = placa.substr(0, 7);
    const std::string data = rtl::FormatDateTime("dd/mm/yyyy", v("DATA_EMISSAO").AsDateTime());
    std::string linha;
    linha += Texto(s("CODIGO_PRODUTO"), {"Produto", 20}, item);
    linha += Zeros(quantidade, {"Quantidade", 5}, item);
    linha += "  " + Texto(s("CODIGO_UNIDADE_MEDIDA"), {"Unidade", 5}, item);
    linha += "  " + Zeros(rtl::RoundDecimal(peso * 10000, 0), {"Peso", 14}, item);
    linha += "  " + Texto(placa, {"Placa", 7}, item);
    linha += "  " + Texto(s("SEQUENCIAL_ROMANEIO"), {"Carga", 20}, item);
    linha += "  " + Texto(s("SEQUENCIAL_PEDIDO"), {"Pedido", 20}, item);
    linha += "  " + Zeros(v("CODIGO_SETOR_ENTREGA").IsNull() ? 0 : n("CODIGO_SETOR_ENTREGA"),
                          {"Linha de Entrega", 20}, item);
    linha += "  " + data + "  " + data;
    linha += "  00" + std::string(6, ' ') + "N" + std::string(6, ' ');
    linha += s("TIPO_CLASSIFICACAO") == "CCO" ? "S" : "N";
    arquivo += linha + "\r\n";
  }
  return arquivo;
}

void GravaArquivoGerado(std::int64_t romaneio, const std::string& bytes) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "UPDATE ZELTA_VEN.ROMANEIO SET ARQUIVO_GERADO = :arquivo_gerado"
      " WHERE SEQUENCIAL_ROMANEIO = :sequencial_romaneio");
  q.ParamByName("arquivo_gerado")->SetAsBlob(rtl::Bytes(bytes.begin(), bytes.end()));
  q.ParamByName("sequencial_romaneio")->SetAsInteger(romaneio);
  q.ExecSQL();
}

TEmail PreparaEmailArmazem(std::int64_t romaneio) {
  TEmail e;
  auto q = Abre(
      "SELECT E.SMTP, E.POP3, E.PORTA, E.MAIL_FATURAMENTO_SAIDA, E.SENHA_FATURAMENTO,\n"
      "       E.UTILIZA_AUTENTICACAO_SERVIDOR, E.POSSUI_CONEXAO_SEGURA_SSL,\n"
      "       A.E_MAIL, R.ARQUIVO_GERADO\n"
      "  FROM ZELTA_VEN.ROMANEIO R\n"
      "  JOIN ZELTA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = R.CODIGO_EMPRESA\n"
      "  JOIN ZELTA_VEN.ARMAZEM_EXPORTACAO A\n"
      "    ON A.ID_ARMAZEM_EXPORTACAO = R.ID_ARMAZEM_EXPORTACAO\n"
      " WHERE R.SEQUENCIAL_ROMANEIO = :R",
      {{"R", rtl::Variant(romaneio)}});
  auto v = [&](const char* c) { return q->FieldByName(c)->Value(); };
  auto s = [&](const char* c) { return v(c).IsNull() ? std::string() : v(c).AsString(); };
  if (q->IsEmpty() || s("SMTP").empty() || Num(v("PORTA")) <= 0 ||
      s("MAIL_FATURAMENTO_SAIDA").empty())
    throw rtl::Exception(
        "ATENÇÃO! É necessário configurar os dados do E-mail do Remetente no\nCadastro de "
        "Empresas aba Parâmetros Internet. Por favor verifique.");
  if (s("E_MAIL").empty())
    throw rtl::Exception(
        "ATENÇÃO! É necessário configurar o E-mail do Destinatário no Cadastro do Armazem. Por "
        "favor verifique.");
  // The library takes 255-character texts.
  auto t = [](const std::string& x) { return x.substr(0, 255); };
  rtl::Variant remetente = Valor(
      "SELECT MAX(M.EMAIL) FROM ZELTA_VEN.ENTIDADE_EMAIL M, ZELTA_RH.FUNCIONARIO F\n"
      " WHERE M.ID_ENTIDADE = F.ID_ENTIDADE AND F.USERNAME = :U AND M.TIPO_MAIL = 'TA'",
      {{"U", rtl::Variant(UsuarioAtual())}});
  const std::string origem =
      remetente.IsNull() ? s("MAIL_FATURAMENTO_SAIDA") : remetente.AsString();
  e.hostPop = t(s("SMTP"));
  e.portPop = static_cast<int>(Num(v("POP3")));
  e.userPop = t(s("MAIL_FATURAMENTO_SAIDA"));
  e.passPop = t(rtl::SecretFromStore(s("SENHA_FATURAMENTO")));
  e.hostSmtp = t(s("SMTP"));
  e.portSmtp = static_cast<int>(Num(v("PORTA")));
  e.userSmtp = t(s("MAIL_FATURAMENTO_SAIDA"));
  e.passSmtp = t(rtl::SecretFromStore(s("SENHA_FATURAMENTO")));
  e.origem = t(origem);
  e.displayLabel = t(origem);
  e.destino = t(s("E_MAIL"));
  e.subject = t("Referente ao Romaneio " + std::to_string(romaneio));
  e.corpo = "Segue e-mail com o arquivo em anexo referente ao Romaneio " + std::to_string(romaneio);
  e.autenticado = static_cast<int>(Num(v("UTILIZA_AUTENTICACAO_SERVIDOR")));
  e.possuiSSL = static_cast<int>(Num(v("POSSUI_CONEXAO_SEGURA_SSL")));
  e.identidade = origem;
  // The stored file goes to the temporary folder as it was written.
  const std::string caminho =
      DiretorioTemporario() + "ROMANEIO" + std::to_string(romaneio) + ".TXT";
  {
    std::ofstream f(caminho, std::ios::binary | std::ios::trunc);
    if (v("ARQUIVO_GERADO").IsNull()) {
      f << "\r\n";
    } else {
      const rtl::Bytes b = q->FieldByName("ARQUIVO_GERADO")->AsBytes();
      if (b.empty())
        f << "\r\n";
      else
        f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    }
    if (!f) throw rtl::Exception("Não foi possível gravar o anexo " + caminho + ".");
  }
  e.anexo = t(caminho);
  return e;
}

void EnviaEmailArmazem(std::int64_t romaneio) {
  TEmail e = PreparaEmailArmazem(romaneio);
  try {
    net::Enviar(e.hostPop, e.portPop, e.userPop, e.passPop, e.hostSmtp, e.portSmtp, e.userSmtp,
                e.passSmtp, e.origem, e.displayLabel, e.destino, e.subject, e.anexo, e.corpo,
                e.autenticado, e.possuiSSL, "", 0, 1);
  } catch (const std::exception& erro) {
    throw rtl::Exception(std::string("ERRO NO ENVIO DO EMAIL, ERRO : ") + erro.what());
  }
}
