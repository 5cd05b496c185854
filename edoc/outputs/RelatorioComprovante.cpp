// The delivery receipt ("Comprovante de Entrega") and the stub list ("Relação de Canhotos") of
// outbound invoices, on the report engine.
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "edoc/outputs/ElementosRelatorio.h"
#include "edoc/outputs/U_eDoc_Impressao_Comprovantes.h"
#include "frame/DataModuleLibrary.h"
#include "frame/reports/U_Preview.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/data/DBTables.h"
#include "platform/print/Code128.h"
#include "platform/print/DataSetPipeline.h"
#include "platform/print/ReportRender.h"
#include "platform/rtl/Rounding.h"
#include "platform/rtl/SysUtils.h"

using namespace print;
using saidas::Dado;
using saidas::Linha;
using saidas::Moldura;
using saidas::Rotulo;

namespace {

std::string Campo(data::TDataSet& q, const char* nome) {
  data::TField* f = q.FindField(nome);
  return f && !f->IsNull() ? f->AsString() : std::string();
}

double Numero(data::TDataSet& q, const char* nome) {
  data::TField* f = q.FindField(nome);
  return f && !f->IsNull() ? f->AsFloat() : 0.0;
}

std::string Data(data::TDataSet& q, const char* nome) {
  data::TField* f = q.FindField(nome);
  return f && !f->IsNull() ? rtl::FormatDateTime("dd/mm/yyyy", f->AsDateTime()) : std::string();
}

std::string Valor(double v) {
  return rtl::FormatFloat("#,##0.00", v);
}

double Arredonda2(double v) {
  return rtl::RoundDecimal(v, 2);
}


// ------------------------------------------------------------------ delivery receipt

// Invoices of the selection (key 1) admitted to a receipt, with an outbound invoice.
const char* const kAdmitidas =
    "  FROM ZELTA_NFE.NOTA_FISCAL NF\n"
    "  JOIN ZELTA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA\n"
    "  LEFT JOIN ZELTA_VEN.CATEGORIA_PEDIDO CP\n"
    "         ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO\n"
    " WHERE NF.ID_NOTA_FISCAL IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 1)\n"
    "   AND NF.TIPO_DOCUMENTO = 1\n"
    "   AND (NF.SITUACAO IN ('A','C') OR NVL(NF.FORMA_EMISSAO,1) <> 1\n"
    "        OR NVL(CP.GERA_DOC_SEM_VALIDADE_FISCAL,0) <> 0)\n";

struct TItem {
  std::string produto, descricao, unidade;
  double volumes = 0, peso = 0, unitario = 0, icmsSt = 0, total = 0;
  std::string kit;  // the composed product a component line was shipped for
};

struct TTitulo {
  std::string numero, vencimento;
  double valor = 0;
};

// What one invoice's receipt shows, read once for all its blocks.
struct TNotaComprovante {
  std::map<std::string, std::string> cabecalho;
  std::vector<TItem> itens;
  std::vector<TTitulo> titulos;
  double volumes = 0, peso = 0, valor = 0;
  std::string pedido;
};

bool ParametroVendas(double empresa, const char* coluna) {
  const rtl::Variant v =
      BuscaValor("ZELTA_VEN.PARAMETROS", coluna, "CODIGO_EMPRESA", rtl::Variant(empresa));
  return !v.IsNull() && v.AsInteger() == 1;
}

bool Quilo(const std::string& unidade) {
  return rtl::UpperCase(rtl::Trim(unidade)) == "KG";
}

// "Fone:" and the client's main and commercial phones; without them its phone and mobile.
std::string Telefones(const rtl::Variant& entidade, const std::string& fone,
                      const std::string& celular) {
  std::vector<std::string> numeros;
  if (!entidade.IsNull()) {
    data::TQuery q(&Database1());
    q.SetSQLText(
        "SELECT TELEFONE FROM ZELTA_VEN.ENTIDADE_TELEFONE"
        " WHERE ID_ENTIDADE = :E AND TIPO_TELEFONE IN ('PR', 'CO')"
        " ORDER BY TIPO_TELEFONE DESC, ID_ENTIDADE_TELEFONE");
    q.ParamByName("E")->SetValue(entidade);
    q.Open();
    for (; !q.Eof(); q.Next())
      if (const std::string t = rtl::Trim(Campo(q, "TELEFONE")); !t.empty()) numeros.push_back(t);
  }
  if (numeros.empty())
    for (const std::string& n : {fone, celular})
      if (!rtl::Trim(n).empty()) numeros.push_back(rtl::Trim(n));
  std::string texto = "Fone:";
  for (size_t i = 0; i < numeros.size(); ++i) texto += (i ? " / " : "") + numeros[i];
  return texto;
}

// The components shipped for one composed product make one line of that product, with their
// volumes, weights, tax and value summed; its unit value is what that leaves per unit.
std::vector<TItem> PorComposicao(const std::vector<TItem>& itens) {
  std::vector<TItem> linhas;
  std::map<std::string, size_t> doKit;
  for (const TItem& i : itens) {
    if (i.kit.empty()) {
      linhas.push_back(i);
      continue;
    }
    auto [it, novo] = doKit.try_emplace(i.kit, linhas.size());
    if (novo) {
      data::TQuery q(&Database1());
      q.SetSQLText(
          "SELECT CODIGO_PRODUTO, NVL(DESCRICAO_FATURAMENTO, DESCRICAO) DESCRICAO, UNIDADE"
          "  FROM ZELTA_VEN.PRODUTO WHERE SEQUENCIAL_PRODUTO = :P");
      q.ParamByName("P")->SetAsFloat(rtl::StrToFloat(i.kit));
      q.Open();
      TItem k;
      k.produto = Campo(q, "CODIGO_PRODUTO");
      k.descricao = Campo(q, "DESCRICAO");
      k.unidade = Campo(q, "UNIDADE");
      linhas.push_back(k);
    }
    TItem& k = linhas[it->second];
    k.volumes += i.volumes;
    k.peso += i.peso;
    k.icmsSt += i.icmsSt;
    k.total = Arredonda2(k.total + i.total);
  }
  for (auto [kit, indice] : doKit) {
    TItem& k = linhas[indice];
    const double base = Quilo(k.unidade) ? k.peso : k.volumes;
    k.unitario = base != 0 ? (k.total - k.icmsSt) / base : 0;
  }
  return linhas;
}

TNotaComprovante LeNota(double idNota) {
  TNotaComprovante n;
  data::TQuery q(&Database1());
  // Each item's shipment: the line it was made from, or (an item made before that link) every
  // shipped line of its product.
  const auto saida = [](const char* coluna) {
    return std::string("(SELECT SUM(SP.") + coluna +
           ") FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO SP\n"
           "              WHERE SP.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n"
           "                AND (SP.ID_ITEM_SAIDA_PRODUTO = I.ID_ITEM_SAIDA_PRODUTO\n"
           "                     OR I.ID_ITEM_SAIDA_PRODUTO IS NULL\n"
           "                        AND SP.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO))";
  };
  q.SetSQLText(
      "SELECT NF.CODIGO_EMPRESA, NF.EMIT_RAZAO_SOCIAL RAZAO_SOCIAL, NF.EMIT_CPF_CNPJ,\n"
      "       NS.NOTA_SAIDA,\n"
      "       NF.ESPECIE || ' ' || NF.NUMERO_DOCUMENTO DOCUMENTO, NF.ID_ENTIDADE_DESTINATARIO,\n"
      "       NF.DEST_CPF_CNPJ CLIENTE_CNPJ, NF.DEST_NOME CLIENTE_NOME,\n"
      "       D.CODIGO_ENTIDADE || ' - ' || NF.DEST_NOME CLIENTE_DESCRICAO,\n"
      "       D.NOME_FANTASIA CLIENTE_FANTASIA,\n"
      "       NF.DEST_ENDERECO || ', ' || NF.DEST_NUMERO CLIENTE_ENDERECO1,\n"
      "       'CEP ' || NF.DEST_CEP || ' - ' || NF.DEST_BAIRRO || ' - ' || NF.DEST_CIDADE ||\n"
      "       ' - ' || NF.DEST_UF CLIENTE_ENDERECO2,\n"
      "       NVL(NF.DEST_FONE, D.FONE) FONE, D.CELULAR,\n"
      "       NF.DATA_EMISSAO, NS.SEQUENCIAL_PEDIDO, NS.SEQUENCIAL_CATEGORIA_PEDIDO, NS.ORIGEM,\n"
      "       CASE WHEN R.CODIGO_REPRESENTANTE IS NOT NULL\n"
      "            THEN R.CODIGO_REPRESENTANTE || ' - ' || R.NOME END AGENTE,\n"
      "       EC.DESCRICAO ESPECIE_COBRANCA,\n"
      "       CPG.DESCRICAO CONDICAO_PAGAMENTO, P.ORDEM_CARREGAMENTO,\n"
      "       CASE WHEN RO.CODIGO_MOTORISTA IS NOT NULL OR RO.NOME_MOTORISTA IS NOT NULL\n"
      "            THEN RO.CODIGO_MOTORISTA || ' - ' || RO.NOME_MOTORISTA END MOTORISTA,\n"
      "       RV.DESCRICAO REGIAO_VENDA_NOME, RO.PLACA_VEICULO, NS.SEQUENCIAL_ROMANEIO,\n"
      "       I.CODIGO_PRODUTO, I.DESCRICAO DESCRICAO_PRODUTO, I.UNIDADE_MEDIDA,\n"
      "       I.QUANTIDADE, I.VALOR_UNITARIO,\n"
      // What left the plant: the shipment of a billed load, the typed lines of a manual invoice.
      "       CASE WHEN NS.ORIGEM = 'M' THEN\n"
      "         (SELECT S.QUANTIDADE FROM ZELTA_MAT.ITEM_NOTA_SERVICO S\n"
      "           WHERE S.SEQUENCIAL_ITEM_NOTA_SERVICO = I.SEQUENCIAL_ITEM_NOTA_SERVICO)\n"
      "       ELSE " + saida("QUANTIDADE") + " END VOLUMES_SAIDA,\n"
      "       CASE WHEN NS.ORIGEM = 'M' THEN\n"
      "         (SELECT S.PESO FROM ZELTA_MAT.ITEM_NOTA_SERVICO S\n"
      "           WHERE S.SEQUENCIAL_ITEM_NOTA_SERVICO = I.SEQUENCIAL_ITEM_NOTA_SERVICO)\n"
      "       ELSE " + saida("PESO_LIQUIDO") + " END PESO_SAIDA,\n"
      "       CASE WHEN NS.ORIGEM = 'M' THEN 0\n"
      "       ELSE " + saida("VALOR_ICMS_ST") + " END VALOR_ICMS_ST,\n"
      // The composed product a component was shipped for: its order line's product.
      "       (SELECT MIN(IP.SEQUENCIAL_PRODUTO) FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO SP\n"
      "          JOIN ZELTA_VEN.ITEM_PEDIDO IP\n"
      "            ON IP.SEQUENCIAL_ITEM_PEDIDO = SP.SEQUENCIAL_ITEM_PEDIDO\n"
      "         WHERE SP.ID_ITEM_SAIDA_PRODUTO = I.ID_ITEM_SAIDA_PRODUTO\n"
      "           AND EXISTS (SELECT 1 FROM ZELTA_VEN.COMPOSICAO C\n"
      "                        WHERE C.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
      "                          AND C.SEQUENCIAL_PRODUTO_FILHO = SP.SEQUENCIAL_PRODUTO)) KIT\n"
      "  FROM ZELTA_NFE.NOTA_FISCAL NF\n"
      "  JOIN ZELTA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA\n"
      "  JOIN ZELTA_NFE.ITEM_NOTA I ON I.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL\n"
      "  LEFT JOIN ZELTA_VEN.ENTIDADE D ON D.ID_ENTIDADE = NF.ID_ENTIDADE_DESTINATARIO\n"
      "  LEFT JOIN ZELTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
      "  LEFT JOIN ZELTA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE\n"
      // The order's collection species and payment condition, else the invoice's.
      "  LEFT JOIN ZELTA_FIN.ESPECIE_COBRANCA EC\n"
      "         ON EC.ID_ESPECIE_COBRANCA = NVL(P.ID_ESPECIE_COBRANCA, NS.ID_ESPECIE_COBRANCA)\n"
      "  LEFT JOIN ZELTA_VEN.CONDICAO_PAGAMENTO CPG\n"
      "         ON CPG.SEQUENCIAL_CONDICAO_PAGAMENTO =\n"
      "            NVL(P.SEQUENCIAL_CONDICAO_PAGAMENTO, NS.SEQUENCIAL_CONDICAO_PAGAMENTO)\n"
      "  LEFT JOIN ZELTA_VEN.ROMANEIO RO ON RO.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO\n"
      "  LEFT JOIN ZELTA_VEN.REGIAO_VENDA RV ON RV.SEQUENCIAL_REGIAO_VENDA = RO.SEQUENCIAL_REGIAO_VENDA\n"
      " WHERE NF.ID_NOTA_FISCAL = :ID_NOTA_FISCAL\n"
      " ORDER BY I.NUMERO_ITEM, I.ID_ITEM_NOTA");
  q.ParamByName("ID_NOTA_FISCAL")->SetAsFloat(idNota);
  q.Open();
  if (q.IsEmpty()) return n;
  for (const char* c :
       {"RAZAO_SOCIAL", "DOCUMENTO", "CLIENTE_CNPJ", "CLIENTE_NOME", "CLIENTE_DESCRICAO",
        "CLIENTE_FANTASIA", "CLIENTE_ENDERECO1", "CLIENTE_ENDERECO2", "SEQUENCIAL_PEDIDO",
        "SEQUENCIAL_CATEGORIA_PEDIDO", "AGENTE", "ESPECIE_COBRANCA", "CONDICAO_PAGAMENTO",
        "ORDEM_CARREGAMENTO", "MOTORISTA", "REGIAO_VENDA_NOME", "PLACA_VEICULO",
        "SEQUENCIAL_ROMANEIO", "EMIT_CPF_CNPJ"})
    n.cabecalho[c] = Campo(q, c);
  n.cabecalho["CLIENTE_TELEFONE"] = Telefones(q.FieldByName("ID_ENTIDADE_DESTINATARIO")->Value(),
                                              Campo(q, "FONE"), Campo(q, "CELULAR"));
  n.cabecalho["DATA_EMISSAO"] = Data(q, "DATA_EMISSAO");
  n.pedido = Campo(q, "SEQUENCIAL_PEDIDO");
  const double empresa = Numero(q, "CODIGO_EMPRESA");
  const bool manual = Campo(q, "ORIGEM") == "M";
  const bool composicao = ParametroVendas(empresa, "EXIBE_PROD_PAI_COMPOSICAO");
  std::vector<TItem> itens;
  for (; !q.Eof(); q.Next()) {
    TItem i;
    i.produto = Campo(q, "CODIGO_PRODUTO");
    i.descricao = Campo(q, "DESCRICAO_PRODUTO");
    i.unidade = Campo(q, "UNIDADE_MEDIDA");
    i.unitario = Numero(q, "VALOR_UNITARIO");
    // Goods sold by weight are invoiced by their weight and counted in the boxes shipped; the
    // others are invoiced by the unit and weighed as shipped.
    const bool quilo = Quilo(i.unidade);
    i.volumes = quilo ? Numero(q, "VOLUMES_SAIDA") : Numero(q, "QUANTIDADE");
    i.peso = quilo ? Numero(q, "QUANTIDADE") : Numero(q, "PESO_SAIDA");
    i.icmsSt = Numero(q, "VALOR_ICMS_ST");
    i.total = Arredonda2((quilo ? i.peso : i.volumes) * i.unitario + i.icmsSt);
    if (composicao) i.kit = Campo(q, "KIT");
    itens.push_back(i);
  }
  n.itens = composicao ? PorComposicao(itens) : itens;
  for (const TItem& i : n.itens) {
    n.volumes += i.volumes;
    n.peso += i.peso;
    n.valor += i.total;
  }
  data::TQuery t(&Database1());
  t.SetSQLText(
      "SELECT T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR, T.CODIGO_REPRESENTANTE\n"
      "  FROM ZELTA_FIN.TITULO_RECEBER T\n"
      "  JOIN ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT\n"
      "    ON RT.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER\n"
      "  JOIN ZELTA_NFE.NOTA_FISCAL NF ON NF.SEQUENCIAL_NOTA = RT.SEQUENCIAL_NOTA_SAIDA\n"
      " WHERE NF.ID_NOTA_FISCAL = :ID_NOTA_FISCAL\n"
      " ORDER BY T.DATA_VENCIMENTO, T.NUMERO_TITULO");
  t.ParamByName("ID_NOTA_FISCAL")->SetAsFloat(idNota);
  t.Open();
  rtl::Variant representante;
  for (; !t.Eof(); t.Next()) {
    n.titulos.push_back({Campo(t, "NUMERO_TITULO"), Data(t, "DATA_VENCIMENTO"), Numero(t, "VALOR")});
    if (representante.IsNull()) representante = t.FieldByName("CODIGO_REPRESENTANTE")->Value();
  }
  // A manual invoice without an order's representative names the one of its titles.
  if (manual && n.cabecalho["AGENTE"].empty() && !representante.IsNull()) {
    data::TQuery r(&Database1());
    r.SetSQLText(
        "SELECT CODIGO_REPRESENTANTE || ' - ' || NOME AGENTE FROM ZELTA_FIN.REPRESENTANTE"
        " WHERE CODIGO_REPRESENTANTE = :R");
    r.ParamByName("R")->SetValue(representante);
    r.Open();
    n.cabecalho["AGENTE"] = Campo(r, "AGENTE");
  }
  n.cabecalho["DADOS_RECIBO"] = "Recebemos de " + n.cabecalho["CLIENTE_NOME"] + " (" +
                                n.cabecalho["CLIENTE_CNPJ"] + ") a importância de R$ " +
                                Valor(n.valor);
  return n;
}

constexpr int kMaxTitulos = 6;
constexpr double kAlturaVia = 124;
constexpr double kAlturaLinha = 3.6;
constexpr double kLargura = 190;

struct TColuna {
  const char* nome;
  const char* titulo;
  double x, w;
  TAlinhamento a;
};
const TColuna kColunas[] = {
    {"PRODUTO", "Produto", 1, 18, TAlinhamento::Esquerda},
    {"DESCRICAO", "Descrição", 20, 64, TAlinhamento::Esquerda},
    {"QTDE", "Qtde", 85, 16, TAlinhamento::Direita},
    {"PESO", "Peso", 102, 18, TAlinhamento::Direita},
    {"UND", "Und.", 121, 9, TAlinhamento::Centro},
    {"UNITARIO", "Unitário", 131, 18, TAlinhamento::Direita},
    {"TOTAL", "Total", 150, 20, TAlinhamento::Direita},
    {"ICMSST", "ICMS ST", 171, 18, TAlinhamento::Direita},
};

// One copy of a block's receipt; `linhas` item slots filled before it prints.
TReportBand Via(int linhas) {
  TReportBand b;
  b.Height = kAlturaVia;
  b.Add(Moldura(0, 0, kLargura, kAlturaVia - 2));
  b.Add(Rotulo("Titulo", "Comprovante de Entrega", 2, 1, 90, 6, 12, true));
  b.Add(Rotulo("Via", "1a. Via", 150, 1, 38, 5, 9, true, TAlinhamento::Direita));
  b.Add(Rotulo("Documento", "", 2, 7, 60, 4.5, 9, true));
  b.Add(Rotulo("Emitente", "", 64, 7, 96, 4.5, 8));
  b.Add(Rotulo("Pagina", "", 160, 7, 28, 4.5, 8, false, TAlinhamento::Direita));
  b.Add(Rotulo("", "CNPJ:", 64, 11.5, 10, 4, 7, true));
  b.Add(Rotulo("CnpjEmitente", "", 74, 11.5, 40, 4, 7));
  b.Add(Rotulo("", "Cliente:", 2, 12, 14, 4, 7, true));
  b.Add(Rotulo("ClienteDescricao", "", 16, 16, 110, 4, 8, true));
  b.Add(Rotulo("ClienteFantasia", "", 16, 20, 110, 4, 7));
  b.Add(Rotulo("ClienteEndereco1", "", 16, 24, 110, 4, 7));
  b.Add(Rotulo("ClienteEndereco2", "", 16, 28, 110, 4, 7));
  b.Add(Rotulo("ClienteTelefone", "", 16, 32, 110, 4, 7));
  b.Add(Rotulo("", "Emissão:", 128, 12, 16, 4, 7, true));
  b.Add(Rotulo("DataEmissao", "", 144, 12, 44, 4, 7));
  b.Add(Rotulo("", "Pedido:", 128, 16, 16, 4, 7, true));
  b.Add(Rotulo("Pedido", "", 144, 16, 20, 4, 7));
  b.Add(Rotulo("", "Categoria:", 164, 16, 14, 4, 6, true));
  b.Add(Rotulo("Categoria", "", 178, 16, 10, 4, 7));
  b.Add(Rotulo("", "Agente:", 128, 20, 16, 4, 7, true));
  b.Add(Rotulo("Agente", "", 144, 20, 44, 4, 7));
  b.Add(Rotulo("", "Ordem Embarque/Entrega:", 128, 24, 40, 4, 7, true));
  b.Add(Rotulo("Ordem", "", 168, 24, 20, 4, 7));
  b.Add(Rotulo("", "Motorista:", 128, 28, 16, 4, 7, true));
  b.Add(Rotulo("Motorista", "", 144, 28, 44, 4, 7));
  b.Add(Rotulo("", "Região:", 128, 32, 16, 4, 7, true));
  b.Add(Rotulo("Regiao", "", 144, 32, 44, 4, 7));
  b.Add(Rotulo("", "Romaneio:", 2, 36, 16, 4, 7, true));
  b.Add(Rotulo("Romaneio", "", 18, 36, 30, 4, 7));
  b.Add(Rotulo("", "Placa:", 50, 36, 10, 4, 7, true));
  b.Add(Rotulo("Placa", "", 60, 36, 30, 4, 7));
  const double cab = 41;
  b.Add(Linha(0, cab - 0.5, kLargura));
  for (const TColuna& c : kColunas) b.Add(Rotulo("", c.titulo, c.x, cab, c.w, 4, 7, true, c.a));
  b.Add(Linha(0, cab + 4, kLargura));
  for (int l = 0; l < linhas; ++l)
    for (const TColuna& c : kColunas)
      b.Add(Rotulo("L" + std::to_string(l) + "_" + c.nome, "", c.x, cab + 4.5 + l * kAlturaLinha,
                   c.w, kAlturaLinha, 7, false, c.a));
  const double s = cab + 5 + linhas * kAlturaLinha + 1;
  b.Add(Linha(0, s - 0.5, kLargura));
  b.Add(Rotulo("", "Vencimentos", 2, s, 60, 4, 7, true));
  for (int t = 0; t < kMaxTitulos; ++t) {
    const double x = 2 + (t / 3) * 62, y = s + 4 + (t % 3) * 3.6;
    b.Add(Rotulo("T" + std::to_string(t) + "_NUMERO", "", x, y, 22, 3.6, 7));
    b.Add(Rotulo("T" + std::to_string(t) + "_VENCIMENTO", "", x + 22, y, 18, 3.6, 7));
    b.Add(Rotulo("T" + std::to_string(t) + "_VALOR", "", x + 40, y, 20, 3.6, 7, false,
                 TAlinhamento::Direita));
  }
  b.Add(Rotulo("", "Condições Comerciais", 128, s, 60, 4, 7, true));
  b.Add(Rotulo("EspecieCobranca", "", 128, s + 4, 60, 3.6, 7));
  b.Add(Rotulo("CondicaoPagamento", "", 128, s + 7.6, 60, 3.6, 7));
  const double tot = s + 16;
  b.Add(Rotulo("Preenchimento", "...............", 2, tot, 186, 4, 8, true, TAlinhamento::Centro));
  b.Add(Rotulo("RotuloTotais", "Totais:", 2, tot, 14, 4, 7, true));
  b.Add(Rotulo("TotalItens", "", 16, tot, 30, 4, 7));
  b.Add(Rotulo("TotalVolumes", "", 48, tot, 40, 4, 7));
  b.Add(Rotulo("TotalPeso", "", 90, tot, 40, 4, 7));
  b.Add(Rotulo("TotalValor", "", 132, tot, 56, 4, 8, true, TAlinhamento::Direita));
  const double ass = tot + 8;
  b.Add(Linha(4, ass, 60));
  b.Add(Rotulo("", "Transportadora/Entregador", 4, ass + 0.5, 60, 3.5, 6, false,
               TAlinhamento::Centro));
  b.Add(Linha(70, ass, 60));
  b.Add(Rotulo("", "Cliente", 70, ass + 0.5, 60, 3.5, 6, false, TAlinhamento::Centro));
  b.Add(Linha(136, ass, 50));
  b.Add(Rotulo("", "Data", 136, ass + 0.5, 50, 3.5, 6, false, TAlinhamento::Centro));
  return b;
}

// The detachable receipt at the foot of each receipt page.
TReportBand Recibo() {
  TReportBand b;
  b.Height = 25;
  b.AtBottom = true;
  b.Add(Moldura(0, 1, kLargura, 23));
  b.Add(Rotulo("", "RECIBO", 2, 2, 30, 5, 10, true));
  b.Add(Rotulo("", "Documento:", 34, 2.5, 18, 4, 7, true));
  b.Add(Rotulo("ReciboDocumento", "", 52, 2.5, 40, 4, 7));
  b.Add(Rotulo("", "Empresa:", 94, 2.5, 14, 4, 7, true));
  b.Add(Rotulo("ReciboEmpresa", "", 108, 2.5, 80, 4, 7));
  b.Add(Rotulo("", "Emissão:", 34, 6.5, 18, 4, 7, true));
  b.Add(Rotulo("ReciboEmissao", "", 52, 6.5, 40, 4, 7));
  b.Add(Rotulo("", "Pedido:", 94, 6.5, 14, 4, 7, true));
  b.Add(Rotulo("ReciboPedido", "", 108, 6.5, 40, 4, 7));
  b.Add(Rotulo("DadosRecibo", "", 2, 11, 186, 8, 8));
  b.Add(Linha(120, 21, 66));
  b.Add(Rotulo("", "Data", 2, 19, 10, 4, 7, true));
  b.Add(Linha(12, 22, 40));
  return b;
}

void Poe(TReportBand& b, const std::string& nome, const std::string& texto) {
  if (TReportElement* e = b.Find(nome)) e->Text = texto;
}
void Mostra(TReportBand& b, const std::string& nome, bool visivel) {
  if (TReportElement* e = b.Find(nome)) e->Visible = visivel;
}

struct TBloco {
  const TNotaComprovante* nota = nullptr;
  int quebra = 0, quebraFinal = 0, inicio = 0, fim = 0;
};

void PreencheVia(TReportBand& b, const TBloco& bloco, int linhas, const char* via) {
  const TNotaComprovante& n = *bloco.nota;
  auto c = [&n](const char* campo) {
    auto it = n.cabecalho.find(campo);
    return it == n.cabecalho.end() ? std::string() : it->second;
  };
  Poe(b, "Via", via);
  Poe(b, "Documento", c("DOCUMENTO"));
  Poe(b, "Emitente", c("RAZAO_SOCIAL"));
  Poe(b, "CnpjEmitente", c("EMIT_CPF_CNPJ"));
  Poe(b, "Pagina",
      "Pag. " + std::to_string(bloco.quebra) + " / " + std::to_string(bloco.quebraFinal));
  Poe(b, "ClienteDescricao", c("CLIENTE_DESCRICAO"));
  Poe(b, "ClienteFantasia", c("CLIENTE_FANTASIA"));
  Poe(b, "ClienteEndereco1", c("CLIENTE_ENDERECO1"));
  Poe(b, "ClienteEndereco2", c("CLIENTE_ENDERECO2"));
  Poe(b, "ClienteTelefone", c("CLIENTE_TELEFONE"));
  Poe(b, "DataEmissao", c("DATA_EMISSAO"));
  Poe(b, "Pedido", c("SEQUENCIAL_PEDIDO"));
  Poe(b, "Categoria", c("SEQUENCIAL_CATEGORIA_PEDIDO"));
  Poe(b, "Agente", c("AGENTE"));
  Poe(b, "Ordem", c("ORDEM_CARREGAMENTO"));
  Poe(b, "Motorista", c("MOTORISTA"));
  Poe(b, "Regiao", c("REGIAO_VENDA_NOME"));
  Poe(b, "Romaneio", c("SEQUENCIAL_ROMANEIO"));
  Poe(b, "Placa", c("PLACA_VEICULO"));
  for (int l = 0; l < linhas; ++l) {
    const int indice = bloco.inicio - 1 + l;
    const bool tem = indice < bloco.fim && indice < static_cast<int>(n.itens.size());
    const std::string p = "L" + std::to_string(l) + "_";
    const TItem vazio;
    const TItem& i = tem ? n.itens[static_cast<size_t>(indice)] : vazio;
    Poe(b, p + "PRODUTO", tem ? i.produto : "");
    Poe(b, p + "DESCRICAO", tem ? i.descricao : "");
    Poe(b, p + "QTDE", tem ? rtl::FormatFloat("#,##0.###", i.volumes) : "");
    Poe(b, p + "PESO", tem ? rtl::FormatFloat("#,##0.000", i.peso) : "");
    Poe(b, p + "UND", tem ? i.unidade : "");
    Poe(b, p + "UNITARIO", tem ? rtl::FormatFloat("#,##0.0000", i.unitario) : "");
    Poe(b, p + "TOTAL", tem ? Valor(i.total) : "");
    Poe(b, p + "ICMSST", tem ? Valor(i.icmsSt) : "");
  }
  for (int t = 0; t < kMaxTitulos; ++t) {
    const bool tem = t < static_cast<int>(n.titulos.size());
    const std::string p = "T" + std::to_string(t) + "_";
    Poe(b, p + "NUMERO", tem ? n.titulos[static_cast<size_t>(t)].numero : "");
    Poe(b, p + "VENCIMENTO", tem ? n.titulos[static_cast<size_t>(t)].vencimento : "");
    Poe(b, p + "VALOR", tem ? "R$ " + Valor(n.titulos[static_cast<size_t>(t)].valor) : "");
  }
  Poe(b, "EspecieCobranca", c("ESPECIE_COBRANCA"));
  Poe(b, "CondicaoPagamento", c("CONDICAO_PAGAMENTO"));
  // The invoice's totals close its last block; the others are filled with dots.
  const bool ultimo = bloco.quebra == bloco.quebraFinal;
  Mostra(b, "Preenchimento", !ultimo);
  for (const char* e : {"RotuloTotais", "TotalItens", "TotalVolumes", "TotalPeso", "TotalValor"})
    Mostra(b, e, ultimo);
  Poe(b, "TotalItens", "Itens: " + std::to_string(n.itens.size()));
  Poe(b, "TotalVolumes", "Volumes: " + rtl::FormatFloat("#,##0.###", n.volumes));
  Poe(b, "TotalPeso", "Peso: " + rtl::FormatFloat("#,##0.000", n.peso));
  Poe(b, "TotalValor", "Total: R$ " + Valor(n.valor));
}

// ------------------------------------------------------------------ traceability appendix

const char* const kSqlRastreabilidade =
    "SELECT RA.ID_ESPECIE, RA.SEQUENCIA_ABATE, RA.DATA DATA_ABATE, L.QUANTIDADE,\n"
    "       I.DESCRICAO PRODUTO_DESCRICAO, L.PESO, I.VALOR_UNITARIO,\n"
    "       ROUND(NVL(L.PESO,0) * NVL(I.VALOR_UNITARIO,0), 2) VALOR_TOTAL,\n"
    "       NF.DEST_CPF_CNPJ CLIENTE_CNPJ, NF.DEST_NOME CLIENTE_DESCRICAO,\n"
    "       NF.DEST_ENDERECO CLIENTE_ENDERECO, NF.DEST_BAIRRO CLIENTE_BAIRRO,\n"
    "       NF.DEST_CIDADE CLIENTE_CIDADE, CPG.DESCRICAO CONDICAO_PAGAMENTO,\n"
    "       NS.SEQUENCIAL_PEDIDO, NF.ESPECIE || ' ' || NF.NUMERO_DOCUMENTO DOCUMENTO,\n"
    "       NF.DATA_EMISSAO\n"
    "  FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO_LOTE SL\n"
    "  JOIN ZELTA_VEN.ITEM_SAIDA_PRODUTO SP ON SP.ID_ITEM_SAIDA_PRODUTO = SL.ID_ITEM_SAIDA_PRODUTO\n"
    "  JOIN ZELTA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = SP.SEQUENCIAL_NOTA_SAIDA\n"
    "  JOIN ZELTA_NFE.NOTA_FISCAL NF ON NF.SEQUENCIAL_NOTA = NS.SEQUENCIAL_NOTA_SAIDA\n"
    "  JOIN ZELTA_PCP.LOTE_ENTRADA L ON L.ID_LOTE = SL.ID_LOTE\n"
    "  JOIN ZELTA_PCP.QUARTEIO Q ON Q.ID_QUARTEIO = L.ID_QUARTEIO\n"
    "  JOIN ZELTA_PEC.REGISTRO_ABATE RA ON RA.ID_REGISTRO_ABATE = Q.ID_REGISTRO_ABATE\n"
    "  LEFT JOIN ZELTA_NFE.ITEM_NOTA I ON I.ID_ITEM_NOTA =\n"
    "       (SELECT MIN(X.ID_ITEM_NOTA) FROM ZELTA_NFE.ITEM_NOTA X\n"
    "         WHERE X.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL\n"
    "           AND X.SEQUENCIAL_PRODUTO = SP.SEQUENCIAL_PRODUTO)\n"
    "  LEFT JOIN ZELTA_VEN.CONDICAO_PAGAMENTO CPG\n"
    "         ON CPG.SEQUENCIAL_CONDICAO_PAGAMENTO = NS.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
    " WHERE NS.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 13)\n"
    " ORDER BY NF.DEST_NOME, RA.SEQUENCIA_ABATE";

// The detachable payment receipt under each receipt, when the company prints it.
bool ImprimeRecibo(double empresa) {
  return ParametroVendas(empresa, "IMPRIME_RECIBO_PGTO_ENTREGA");
}

bool ImprimeRastreabilidade(double empresa) {
  return ParametroVendas(empresa, "IMP_RASTREAB_COMPROV_ENTREGA");
}

// The receipts of the admitted invoices of the selection, ready to lay out or show.
class TComprovantes {
 public:
  explicit TComprovantes(int linhas) : linhas_(linhas) {
    data::TQuery q(&Database1());
    q.SetSQLText(std::string("SELECT NF.ID_NOTA_FISCAL, NF.CODIGO_EMPRESA,\n"
                             "       (SELECT COUNT(*) FROM ZELTA_NFE.ITEM_NOTA I\n"
                             "         WHERE I.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL) ITENS\n") +
                 kAdmitidas + " ORDER BY NF.ID_NOTA_FISCAL");
    q.Open();
    for (; !q.Eof(); q.Next()) {
      if (q.FieldByName("ITENS")->AsInteger() == 0) continue;
      empresa_ = q.FieldByName("CODIGO_EMPRESA")->AsFloat();
      notas_.push_back(std::make_unique<TNotaComprovante>(LeNota(q.FieldByName("ID_NOTA_FISCAL")->AsFloat())));
      // Blocks of the lines printed: composed products may join several items into one.
      const int itens = static_cast<int>(notas_.back()->itens.size());
      const int blocos = (itens + linhas - 1) / linhas;
      for (int k = 1; k <= blocos; ++k)
        blocos_.push_back({notas_.back().get(), k, blocos, k * linhas - (linhas - 1), k * linhas});
      for (int k = 1; k <= blocos; ++k)
        blocosPipe_.Rows().push_back({{"INDICE", std::to_string(blocosPipe_.Rows().size())}});
    }
    recibo_ = !blocos_.empty() && ImprimeRecibo(empresa_);
    rastreio_ = std::make_unique<data::TQuery>(&Database1());
    rastreio_->SetSQLText(kSqlRastreabilidade);
    rastreio_->AfterOpen = [](data::TDataSet& q) {
      saidas::FormataData(q, "DATA_ABATE");
      saidas::FormataNumero(q, "QUANTIDADE", "#,##0.###");
      saidas::FormataNumero(q, "PESO", "#,##0.000");
      saidas::FormataNumero(q, "VALOR_UNITARIO", "#,##0.0000");
      saidas::FormataNumero(q, "VALOR_TOTAL", "#,##0.00");
    };
    rastreioPipe_ = std::make_unique<TDataSetPipeline>(*rastreio_);
    Monta();
  }

  TReport& Relatorio() { return ppComprovante_; }
  bool Vazio() const { return blocos_.empty(); }

 private:
  void Monta() {
    ppComprovante_.Title = "Comprovante de Entrega";
    ppComprovante_.Pipeline = &blocosPipe_;
    ppComprovante_.MarginTop = 8;
    ppComprovante_.MarginBottom = 6;
    TReportBand via1 = Via(linhas_);
    TReportBand via2 = via1;
    TReportBand recibo = Recibo();
    recibo.BeforePrint = [this](TReportBand& b) {
      b.Visible = recibo_;
      if (!recibo_) return;
      const TBloco& bloco = blocos_[atual_];
      const TNotaComprovante& n = *bloco.nota;
      auto c = [&n](const char* campo) {
        auto it = n.cabecalho.find(campo);
        return it == n.cabecalho.end() ? std::string() : it->second;
      };
      Poe(b, "ReciboDocumento", c("DOCUMENTO"));
      Poe(b, "ReciboEmpresa", c("RAZAO_SOCIAL"));
      Poe(b, "ReciboEmissao", c("DATA_EMISSAO"));
      Poe(b, "ReciboPedido", c("SEQUENCIAL_PEDIDO"));
      Poe(b, "DadosRecibo", c("DADOS_RECIBO"));
    };
    via2.BeforePrint = [this](TReportBand& b) { PreencheVia(b, blocos_[atual_], linhas_, "2a. Via"); };
    via1.BeforePrint = [this](TReportBand& b) {
      atual_ = static_cast<size_t>(rtl::StrToInt(blocosPipe_.Text("INDICE")));
      const TBloco& bloco = blocos_[atual_];
      if (!bloco.nota->pedido.empty() && bloco.quebra == 1)
        InsereClausulaIn(13, rtl::Variant(rtl::StrToFloat(bloco.nota->pedido)));
      PreencheVia(b, bloco, linhas_, "1a. Via");
    };
    via1.Children.push_back(std::move(via2));
    via1.Children.push_back(std::move(recibo));
    ppComprovante_.Detail = std::move(via1);

    // The traceability pages follow the receipts when the company asks for them.
    ppComprovante_.Summary.Height = 30;
    ppComprovante_.Summary.BeforePrint = [this](TReportBand& b) {
      rastreio_->Close();
      b.Visible = ImprimeRastreabilidade(empresa_);
      if (!b.Visible) return;
      rastreio_->Open();
      b.Visible = !rastreio_->IsEmpty();
      if (b.Visible) Poe(b, "RastreioCliente", Campo(*rastreio_, "CLIENTE_DESCRICAO") + " - CNPJ " +
                                                   Campo(*rastreio_, "CLIENTE_CNPJ"));
    };
    TReportBand& s = ppComprovante_.Summary;
    s.Add(saidas::Imagem("ppImageRastreio", 2, 0, 28, 14,
                         saidas::ArquivoLogotipo("zelta_logotipo_comprovante.img")));
    s.Add(Rotulo("", "Comprovante de entrega de mercadorias", 32, 1, 120, 6, 12, true));
    s.Add(Rotulo("", "1a. Via", 150, 1, 38, 5, 9, true, TAlinhamento::Direita));
    s.Add(Rotulo("RastreioCliente", "", 32, 8, 156, 5, 8));
    const double cab = 20;
    const struct {
      const char* campo;
      const char* titulo;
      double x, w;
    } colunas[] = {{"SEQUENCIA_ABATE", "Seq. Abate", 1, 18},   {"DATA_ABATE", "Data Abate", 20, 20},
                   {"PRODUTO_DESCRICAO", "Produto", 41, 60}, {"QUANTIDADE", "Qtde", 102, 16},
                   {"PESO", "Peso", 119, 20},                {"VALOR_UNITARIO", "Unitário", 140, 22},
                   {"VALOR_TOTAL", "Total", 163, 26}};
    auto sub = std::make_shared<TReport>();
    sub->Pipeline = rastreioPipe_.get();
    sub->Detail.Height = 4;
    for (const auto& c : colunas) {
      s.Add(Rotulo("", c.titulo, c.x, cab, c.w, 4, 7, true));
      sub->Detail.Add(Dado(c.campo, c.x, 0, c.w, 4, 7));
    }
    TReportElement itens;
    itens.Kind = TReportElement::TKind::SubReport;
    itens.Sub = sub;
    itens.Top = 25;
    s.Add(itens);
  }

  int linhas_;
  double empresa_ = 0;
  bool recibo_ = true;
  std::vector<std::unique_ptr<TNotaComprovante>> notas_;
  std::vector<TBloco> blocos_;
  TMemoryPipeline blocosPipe_;
  std::unique_ptr<data::TQuery> rastreio_;
  std::unique_ptr<TDataSetPipeline> rastreioPipe_;
  TReport ppComprovante_;
  size_t atual_ = 0;  // the block being laid out
};

}  // namespace

TReportDocument DocumentoComprovantes(int linhas) {
  TComprovantes c(linhas);
  if (c.Vazio()) return {};
  return c.Relatorio().Prepare();
}

void ImprimeComprovantes(int linhas, bool visualiza, const std::string& impressora) {
  TComprovantes c(linhas);
  if (c.Vazio()) return;
  saidas::Emite(c.Relatorio(), visualiza, impressora);
}

// ------------------------------------------------------------------ stub list

namespace {

const char* const kSqlCanhotos =
    "SELECT NF.ID_NOTA_FISCAL, NF.DEST_CPF_CNPJ CLIENTE_CNPJ, NF.DEST_NOME CLIENTE_NOME,\n"
    "       NF.NUMERO_DOCUMENTO, NF.SERIE, NF.DATA_EMISSAO, NF.VALOR_TOTAL, RO.PLACA_VEICULO,\n"
    "       NS.SEQUENCIAL_ROMANEIO, NF.SITUACAO,\n"
    "       SUBSTR(ZELTA_NFE.DESCRICAO_SITUACAO(NF.SITUACAO),1,100) DESCRICAO_SITUACAO,\n"
    "       NF.CHAVE_ACESSO CODBARRA, NF.EMIT_RAZAO_SOCIAL EMPRESA,\n"
    "       'SÉRIE : ' || NF.SERIE SERIE_TEXTO, 'No. ' || NF.NUMERO_DOCUMENTO NUMERO_TEXTO,\n"
    "       P.NUMERO_PEDIDO, R.NOME REPRESENTANTE, EC.DESCRICAO ESPECIE_COBRANCA, USER USUARIO\n"
    "  FROM ZELTA_NFE.NOTA_FISCAL NF\n"
    "  LEFT JOIN ZELTA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA\n"
    "  LEFT JOIN ZELTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
    "  LEFT JOIN ZELTA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE\n"
    "  LEFT JOIN ZELTA_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = NS.ID_ESPECIE_COBRANCA\n"
    "  LEFT JOIN ZELTA_VEN.ROMANEIO RO ON RO.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO\n"
    " WHERE NF.ID_NOTA_FISCAL IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 13)\n"
    "   AND UPPER(NF.ESPECIE) = 'NFE'\n"
    "   AND NF.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM ZELTA.EMPRESAS_PERMITIDAS)\n"
    " ORDER BY NS.SEQUENCIAL_ROMANEIO, NF.DATA_EMISSAO, NF.NUMERO_DOCUMENTO";

class TCanhotos {
 public:
  TCanhotos() : Q_Canhotos(&Database1()), pipe_(Q_Canhotos) {
    Q_Canhotos.SetSQLText(kSqlCanhotos);
    // Q_CanhotosAfterOpen
    Q_Canhotos.AfterOpen = [](data::TDataSet& q) {
      saidas::FormataNumero(q, "VALOR_TOTAL", "#,0.00");
      saidas::FormataData(q, "DATA_EMISSAO");
    };
    Q_Canhotos.Open();
    Monta();
  }
  bool Vazio() { return Q_Canhotos.IsEmpty(); }
  TReport& Relatorio() { return ppCanhotos_; }

 private:
  void Monta() {
    TReport& r = ppCanhotos_;
    r.Title = "Relação de Canhotos";
    r.Pipeline = &pipe_;
    TReportBand& h = r.PageHeader;
    h.Height = 18;
    h.Add(saidas::Imagem("ppImage3", 0, 0, 28, 14));
    h.Add(Rotulo("", "Relação de Canhotos", 32, 2, 110, 7, 14, true));
    TReportElement data;
    data.Kind = TReportElement::TKind::SysVar;
    data.Var = TSysVar::DataHora;
    data.Left = 140;
    data.Top = 2;
    data.Width = 50;
    data.Height = 4;
    data.Font.Size = 7;
    data.Alinhamento = TAlinhamento::Direita;
    h.Add(data);
    TReportElement pagina = data;
    pagina.Var = TSysVar::PaginaDeTotal;
    pagina.Text = "Página ";
    pagina.Top = 7;
    h.Add(pagina);
    // The company logo is loaded once, when the list is laid out.
    h.BeforePrint = [this](TReportBand& b) {
      if (logo_.empty()) logo_ = saidas::ArquivoLogotipo("zelta_logotipo_canhotos.img");
      if (TReportElement* e = b.Find("ppImage3")) e->ImageFile = logo_;
    };

    TReportBand& d = r.Detail;
    d.Add(Moldura(0, 0, 140, 34));
    d.Add(Moldura(140, 0, 50, 34));
    d.Add(Rotulo("Recebemos", "", 2, 1, 136, 7, 7));
    d.Add(Rotulo("", "Cliente:", 2, 8, 14, 4, 7, true));
    d.Add(Dado("CLIENTE_CNPJ", 16, 8, 30, 4, 7));
    d.Add(Dado("CLIENTE_NOME", 46, 8, 92, 4, 7));
    d.Add(Rotulo("", "Emissão:", 2, 12, 14, 4, 7, true));
    d.Add(Dado("DATA_EMISSAO", 16, 12, 20, 4, 7));
    d.Add(Rotulo("", "Valor Total:", 38, 12, 18, 4, 7, true));
    d.Add(Dado("VALOR_TOTAL", 56, 12, 22, 4, 7, false, TAlinhamento::Direita));
    d.Add(Rotulo("", "Romaneio:", 80, 12, 16, 4, 7, true));
    d.Add(Dado("SEQUENCIAL_ROMANEIO", 96, 12, 16, 4, 7));
    d.Add(Rotulo("", "Placa:", 112, 12, 10, 4, 7, true));
    d.Add(Dado("PLACA_VEICULO", 122, 12, 16, 4, 7));
    d.Add(Rotulo("", "Situação:", 2, 16, 14, 4, 7, true));
    d.Add(Dado("DESCRICAO_SITUACAO", 16, 16, 40, 4, 7));
    d.Add(Rotulo("", "Pedido:", 58, 16, 12, 4, 7, true));
    d.Add(Dado("NUMERO_PEDIDO", 70, 16, 20, 4, 7));
    d.Add(Dado("REPRESENTANTE", 90, 16, 48, 4, 7));
    d.Add(Moldura(2, 21, 40, 11));
    d.Add(Rotulo("", "DATA DE RECEBIMENTO", 3, 21.5, 38, 3.5, 5));
    d.Add(Moldura(44, 21, 94, 11));
    d.Add(Rotulo("", "IDENTIFICAÇÃO E ASSINATURA DO RECEBEDOR", 45, 21.5, 92, 3.5, 5));
    d.Add(Rotulo("", "NF-e", 142, 1, 46, 5, 10, true, TAlinhamento::Centro));
    d.Add(Dado("NUMERO_TEXTO", 142, 6, 46, 4.5, 9, true, TAlinhamento::Centro));
    d.Add(Dado("SERIE_TEXTO", 142, 10.5, 46, 4, 8, false, TAlinhamento::Centro));
    d.Add(Rotulo("ChaveTexto", "", 142, 15, 46, 8, 6, false, TAlinhamento::Centro));
    // The access key in Code 128 under the stub, for the reader at the return of the stubs.
    TReportElement barras;
    barras.Kind = TReportElement::TKind::Bars;
    barras.Name = "codBarra";
    barras.Left = 2;
    barras.Top = 35.5;
    barras.Height = 12;
    d.Add(barras);
    d.Height = 50;
    d.BeforePrint = [this](TReportBand& b) {
      const std::string chave = rtl::Trim(pipe_.Text("CODBARRA"));
      Poe(b, "Recebemos", "RECEBEMOS DE " + pipe_.Text("EMPRESA") +
                              " OS PRODUTOS CONSTANTES DA NOTA FISCAL INDICADA AO LADO");
      Poe(b, "ChaveTexto", chave);
      TReportElement* e = b.Find("codBarra");
      const bool valida = chave.size() == 44 &&
                          std::all_of(chave.begin(), chave.end(), [](char c) { return c >= '0' && c <= '9'; });
      e->Visible = valida;
      e->Text = valida ? Code128C(chave) : "";
    };
  }

  data::TQuery Q_Canhotos;
  TDataSetPipeline pipe_;
  TReport ppCanhotos_;
  std::string logo_;
};

// The admitted invoices of the selection (key 1) go under key 13.
void SelecaoParaCanhotos() {
  LimpaClausulaIn(13);
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT NF.ID_NOTA_FISCAL\n"
      "  FROM ZELTA_NFE.NOTA_FISCAL NF\n"
      "  LEFT JOIN ZELTA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA\n"
      "  LEFT JOIN ZELTA_VEN.CATEGORIA_PEDIDO CP\n"
      "         ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO\n"
      " WHERE NF.ID_NOTA_FISCAL IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 1)\n"
      "   AND (NF.SITUACAO IN ('A','C') OR NVL(NF.FORMA_EMISSAO,1) <> 1\n"
      "        OR NVL(CP.GERA_DOC_SEM_VALIDADE_FISCAL,0) <> 0)");
  q.Open();
  for (; !q.Eof(); q.Next()) InsereClausulaIn(13, q.Fields()[0]->Value());
}

}  // namespace

TReportDocument DocumentoCanhotos() {
  TCanhotos c;
  if (c.Vazio()) return {};
  return c.Relatorio().Prepare();
}

bool ImprimeCanhotos(bool visualiza, const std::string& impressora) {
  SelecaoParaCanhotos();
  TCanhotos c;
  if (c.Vazio()) return false;
  saidas::Emite(c.Relatorio(), visualiza, impressora);
  return true;
}
