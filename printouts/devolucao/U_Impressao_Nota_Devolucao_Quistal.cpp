// The Quistal return form: 66 lines of 140 columns at 12 characters per inch after a set-up
// dialog that must be confirmed. Each return takes its rural property from the invoice it
// refers to; its items, their observations, the tax observations and the list of referenced
// invoices run over as many sheets as they need, a full sheet closed by "A TRANSPORTAR" with
// starred boxes. The number is taken under the lock and never ends in six zeros; a printed
// return stamps its number on the stock-account entries of its returned batches.
#include <algorithm>

#include "frame/routines/Rotinas.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/SysUtils.h"
#include "printouts/devolucao/Devolucao.h"
#include "printouts/devolucao/DevolucaoRunegatTormax.h"

namespace impressao {

namespace {

constexpr const char* kMoeda = "###,###,##0.00";
constexpr const char* kEstrelas = "******";

// The firm's registration and the place its empty packages go back to.
constexpr const char* kRegistro = "REG. MAPA RS-001234";
constexpr const char* kDeclaracao =
    "Declaramos que o(s) produto(s) está(ao) adequadamente embalado(s) e acondicionado(s) para "
    "suportar os riscos de carregamento, transporte, descarga e transbordo conf. Legislação em "
    "vigor.Siga as instruções contidas no rotulo e bula. LOCAL DE DEVOLUCAO DE EMBALAGEM VAZIA:"
    "Av. das Indústrias, 1500 - Distrito Industrial - Passo Fundo/RS - Fone (54) 3311-2200";

const char* const kItens =
    "SELECT DEVOLUCAO_CLIENTE_ITEM.QUANTIDADE, DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO,\n"
    "       DEVOLUCAO_CLIENTE_ITEM.QUANTIDADE * DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO"
    " VALOR_TOTAL_PRODUTO,\n"
    "       PRODUTO.CODIGO_PRODUTO,\n"
    "       SUBSTR(PRODUTO.DESCRICAO_FATURAMENTO, 1, 25) || '/' || SUBSTR(LINHA.DESCRICAO, 1, 20)"
    " DESCRICAO_PRODUTO,\n"
    "       PRODUTO.CODIGO_UNIDADE_MEDIDA, PRODUTO.ALIQUOTA_IPI,\n"
    "       SUBSTR(PRODUTO.OBSERVACAO ||\n"
    "              DECODE(ZELTA_VEN.PKG_DEVOLUCAO_CLIENTE_ITEM.NUMERO_LOTE("
    "DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_ITEM), NULL, NULL,\n"
    "                     '     Lotes: ' || ZELTA_VEN.PKG_DEVOLUCAO_CLIENTE_ITEM.NUMERO_LOTE("
    "DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_ITEM)), 1, 85) OBSERVACAO_PRODUTO,\n"
    "       CLASSIFICACAO_FISCAL.CODIGO_CLASSIFICACAO,\n"
    "       ITEM_GRUPO_ICMS.CODIGO_SITUACAO_TRIBUTARIA, ITEM_GRUPO_ICMS.ALIQUOTA ALIQUOTA_ICMS,\n"
    "       NOTA_SAIDA.NOTA_SAIDA, ITEM_GRUPO_ICMS.OBSERVACAO OBSERVACAO_FISCAL,\n"
    "       DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_ITEM\n"
    "  FROM ZELTA_VEN.DEVOLUCAO_CLIENTE_ITEM, ZELTA_VEN.DEVOLUCAO_CLIENTE_NOTA,\n"
    "       ZELTA_VEN.ITEM_SAIDA_PRODUTO, ZELTA_VEN.PRODUTO, ZELTA_FIN.CLIENTE,\n"
    "       ZELTA_VEN.ITEM_GRUPO_ICMS, ZELTA_VEN.GRUPO_ICMS, ZELTA_MAT.ESTADO, "
    "ZELTA_MAT.NOTA_SAIDA,\n"
    "       ZELTA_VEN.PRODUTO PRODUTO_P, ZELTA_MAT.MATERIAL, ZELTA_MAT.FAMILIA, ZELTA_MAT.GRUPO,\n"
    "       ZELTA_FIS.CLASSIFICACAO_FISCAL, ZELTA_VEN.LINHA\n"
    " WHERE DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_NOTA ="
    " DEVOLUCAO_CLIENTE_NOTA.ID_DEVOLUCAO_CLIENTE_NOTA\n"
    "   AND DEVOLUCAO_CLIENTE_NOTA.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE\n"
    "   AND DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_PRODUTO = PRODUTO.SEQUENCIAL_PRODUTO\n"
    "   AND ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA = "
    "DEVOLUCAO_CLIENTE_NOTA.SEQUENCIAL_NOTA_SAIDA\n"
    "   AND ITEM_SAIDA_PRODUTO.SEQUENCIAL_PRODUTO = DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_PRODUTO\n"
    "   AND ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA\n"
    "   AND CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE\n"
    "   AND ESTADO.UF = CLIENTE.UF\n"
    "   AND GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = PRODUTO_P.SEQUENCIAL_GRUPO_ICMS\n"
    "   AND ITEM_GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS\n"
    "   AND ITEM_GRUPO_ICMS.DESTINO = ESTADO.CODIGO_REGIAO_UF\n"
    "   AND ITEM_GRUPO_ICMS.SEQUENCIAL_CATEGORIA_PEDIDO = NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO\n"
    "   AND MATERIAL.CODIGO_MATERIAL = PRODUTO.CODIGO_MATERIAL\n"
    "   AND PRODUTO_P.CODIGO_MATERIAL = PRODUTO.CODIGO_MATERIAL\n"
    "   AND PRODUTO_P.CODIGO_UNIDADE_MEDIDA = MATERIAL.CODIGO_UNIDADE_MEDIDA\n"
    "   AND PRODUTO_P.QUANTIDADE_CAIXA = 1\n"
    "   AND FAMILIA.CODIGO_FAMILIA = MATERIAL.CODIGO_FAMILIA\n"
    "   AND GRUPO.CODIGO_FAMILIA = FAMILIA.CODIGO_FAMILIA\n"
    "   AND GRUPO.CODIGO_GRUPO = MATERIAL.CODIGO_GRUPO\n"
    "   AND CLASSIFICACAO_FISCAL.ID_CLASSIFICACAO_FISCAL(+) = PRODUTO_P.ID_CLASSIFICACAO_FISCAL\n"
    "   AND PRODUTO.SEQUENCIAL_LINHA = LINHA.SEQUENCIAL_LINHA\n"
    " ORDER BY DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_ITEM";

const char* const kReferencias =
    "SELECT NS.NOTA_SAIDA, NS.DATA_EMISSAO, NS.ID_PROPRIEDADE_RURAL, NS.QUANTIDADE_VOLUMES\n"
    "  FROM ZELTA_MAT.NOTA_SAIDA NS, ZELTA_VEN.DEVOLUCAO_CLIENTE_NOTA DCN\n"
    " WHERE DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE\n"
    "   AND NS.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA\n"
    " ORDER BY NS.NOTA_SAIDA";

const char* const kPropriedade =
    "SELECT NOME || '-' || NVL(ENDERECO, '0') ENDERECO, ' ' BAIRRO, NVL(CIDADE, '0') CIDADE,\n"
    "       NVL(CEP, '0') CEP, NVL(UF, '0') UF, NVL(INSCRICAO_ESTADUAL, '0') INSCRICAO_PRODUTOR\n"
    "  FROM ZELTA_AGR.PROPRIEDADE_RURAL WHERE ID_PROPRIEDADE_RURAL = :PROPRIEDADE";

std::vector<TRegistro> LinhasDe(data::TDatabase& db, const char* sql, const char* parametro,
                                const rtl::Variant& valor) {
  data::TQuery q(&db);
  q.SetSQLText(sql);
  q.ParamByName(parametro)->SetValue(valor);
  q.Open();
  std::vector<TRegistro> rows;
  for (q.First(); !q.Eof(); q.Next()) rows.emplace_back().Le(q);
  return rows;
}

// Each return's own rural property: the one of the invoice it refers to with the lowest number.
void Endereco(data::TDatabase& db, TRegistro& cab) {
  cab.Define("RAZAO_SOCIAL_CLIENTE", cab.Valor("NOME_CLIENTE"));
  cab.Define("CGC_CLIENTE", cab.Valor("CGC_CADASTRO"));
  auto notas =
      LinhasDe(db, kReferencias, "ID_DEVOLUCAO_CLIENTE", cab.Valor("ID_DEVOLUCAO_CLIENTE"));
  if (notas.empty() || notas.front().Nulo("ID_PROPRIEDADE_RURAL")) return;
  auto p = LinhasDe(db, kPropriedade, "PROPRIEDADE", notas.front().Valor("ID_PROPRIEDADE_RURAL"));
  if (p.empty()) return;
  cab.Define("ENDERECO_CLIENTE", p[0].Valor("ENDERECO"));
  cab.Define("BAIRRO_CLIENTE", p[0].Valor("BAIRRO"));
  cab.Define("INSCRICAO_ESTADUAL_CLIENTE", p[0].Valor("INSCRICAO_PRODUTOR"));
  cab.Define("CIDADE_CLIENTE", p[0].Valor("CIDADE"));
  cab.Define("CEP_CLIENTE", p[0].Valor("CEP"));
  cab.Define("UF_CLIENTE", p[0].Valor("UF"));
}

// A text row of the item area, in pieces of 55 and 100 on consecutive lines.
void Texto(std::vector<TRegistro>& linhas, const std::string& texto) {
  std::string t = TextoEmUmaLinha(texto);
  if (t.empty()) return;
  for (const std::string& p : {Trecho(t, 1, 55), Trecho(t, 56, 100)}) {
    if (p.empty()) continue;
    TRegistro r;
    r.Define("TEXTO", rtl::Variant(p));
    linhas.push_back(r);
  }
}

// The products, each ICMS observation once, then the referenced invoices' numbers.
void Prepara(TContexto& ctx) {
  const TRegistro& cab = ctx.Cabecalho;
  std::vector<TRegistro> linhas, observacoes;
  std::vector<std::string> vistas;
  for (TRegistro item :
       LinhasDe(*ctx.Db, kItens, "ID_DEVOLUCAO_CLIENTE", cab.Valor("ID_DEVOLUCAO_CLIENTE"))) {
    item.Define("ALIQUOTA_TEXTO",
                rtl::Variant(item.Nulo("ALIQUOTA_ICMS")
                                 ? std::string("%")
                                 : rtl::FormatFloat("0%", item.Numero("ALIQUOTA_ICMS"))));
    // An empty observation takes no line (engines differ on whether empty text is null).
    std::string obsProduto = TextoEmUmaLinha(item.Texto("OBSERVACAO_PRODUTO"));
    item.Define("OBSERVACAO_PRODUTO",
                obsProduto.empty() ? rtl::Variant() : rtl::Variant(obsProduto));
    std::string fiscal = item.Texto("OBSERVACAO_FISCAL");
    if (!fiscal.empty() && std::find(vistas.begin(), vistas.end(), fiscal) == vistas.end()) {
      vistas.push_back(fiscal);
      Texto(observacoes, fiscal);
    }
    linhas.push_back(item);
  }
  // The products alone are checked against the returned items, before any text row joins them.
  ctx.Itens = linhas;
  ConfereItensDevolucao(ctx);
  linhas.insert(linhas.end(), observacoes.begin(), observacoes.end());
  auto notas =
      LinhasDe(*ctx.Db, kReferencias, "ID_DEVOLUCAO_CLIENTE", cab.Valor("ID_DEVOLUCAO_CLIENTE"));
  std::string referencia;
  double volumes = 0;
  for (const TRegistro& n : notas) {
    referencia += (referencia.empty() ? "" : "/") + n.Texto("NOTA_SAIDA");
    volumes += n.Numero("QUANTIDADE_VOLUMES");
  }
  if (!referencia.empty()) Texto(linhas, "DEVOLUCAO REFERENTE NF(s): " + referencia);
  ctx.Itens = std::move(linhas);
  ctx.Valores["VOLUMES"] = rtl::FloatToStr(volumes);
  std::string obs = TextoEmUmaLinha(cab.Texto("OBSERVACAO"));
  ctx.Valores["OBS_1"] = Trecho(obs, 1, 60);
  ctx.Valores["OBS_2"] = Trecho(obs, 61, 60);
  ctx.Valores["OBS_3"] = Trecho(obs, 121, 60);
}

// The packaging declaration in pieces of 60, each on a line of its own.
void Fecha(TContexto& ctx) {
  auto pecas = Pecas(kDeclaracao, 60, 0);
  for (size_t k = 0; k < pecas.size(); ++k)
    ctx.Imp(53 + static_cast<int>(k), 2, (k ? " " : "") + pecas[k], print::comp17);
}

// The return's batches carry the printed form's number.
void Carimba(data::TDatabase& db, const TContexto& ctx) {
  data::TQuery q(&db);
  q.SetSQLText(
      "UPDATE ZELTA_VEN.CONTA_CORRENTE_PRODUTO SET DOCUMENTO = :NOTA\n"
      " WHERE SEQUENCIAL_CONTA_CORRENTE IN (\n"
      "   SELECT L.SEQUENCIAL_CONTA_CORRENTE\n"
      "     FROM ZELTA_VEN.DEVOLUCAO_CLIENTE_ITEM_LOTE L, ZELTA_VEN.DEVOLUCAO_CLIENTE_ITEM I,\n"
      "          ZELTA_VEN.DEVOLUCAO_CLIENTE_NOTA D\n"
      "    WHERE L.ID_DEVOLUCAO_CLIENTE_ITEM = I.ID_DEVOLUCAO_CLIENTE_ITEM\n"
      "      AND I.ID_DEVOLUCAO_CLIENTE_NOTA = D.ID_DEVOLUCAO_CLIENTE_NOTA\n"
      "      AND D.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE)");
  q.ParamByName("NOTA")->SetValue(rtl::Variant(TextoInteiro(ctx.Numero)));
  q.ParamByName("ID_DEVOLUCAO_CLIENTE")->SetValue(ctx.Cabecalho.Valor("ID_DEVOLUCAO_CLIENTE"));
  q.ExecSQL();
}

constexpr TCampo kCabecalho[] = {
    Lit(2, 75, "XX"),
    Cab(7, 2, "DESCRICAO_NATUREZA_OPERACAO").C(25),
    Cab(7, 34, "CODIGO_NATUREZA_OPERACAO"),
    Cab(10, 2, "RAZAO_SOCIAL_CLIENTE"),
    Val(10, 64, "DOCUMENTO"),
    Cab(10, 87, "DATA_EMISSAO"),
    Cab(12, 2, "ENDERECO_CLIENTE"),
    Cab(12, 48, "BAIRRO_CLIENTE"),
    Cab(12, 73, "CEP_CLIENTE"),
    Cab(12, 87, "DATA_ENTRADA").C(10),
    Cab(14, 2, "CIDADE_CLIENTE"),
    Cab(14, 60, "UF_CLIENTE"),
    Cab(14, 64, "INSCRICAO_ESTADUAL_CLIENTE"),
    Lit(40, 78, kRegistro),
};

constexpr TCampo kItem[] = {
    Item(2, "CODIGO_PRODUTO"),
    Item(8, "DESCRICAO_PRODUTO").C(39),
    Item(48, "CODIGO_SITUACAO_TRIBUTARIA"),
    Item(53, "CODIGO_UNIDADE_MEDIDA"),
    Item(53, "QUANTIDADE").M("##0.000#").PE(10),
    Item(65, "VALOR_UNITARIO").M(kMoeda).PE(10),
    Item(79, "VALOR_TOTAL_PRODUTO").M(kMoeda).PE(11),
    Item(94, "ALIQUOTA_TEXTO"),
};
constexpr TCampo kTexto[] = {Item(2, "TEXTO").F(print::comp17)};

constexpr TCampo kRodape[] = {
    Val(36, 2, "OBS_1").F(print::comp17),
    Val(37, 2, "OBS_2").F(print::comp17),
    Val(38, 2, "OBS_3").F(print::comp17),
    Cab(42, 8, "BASE_ICMS").M(kMoeda),
    Cab(42, 24, "IMPOSTO_ICMS").M(kMoeda),
    Lit(42, 50, "0,00"),
    Lit(42, 70, "0,00"),
    Cab(42, 82, "TOTAL_PRODUTOS").M(kMoeda),
    Cab(44, 8, "FRETE").M(kMoeda),
    Lit(44, 24, "0,00"),
    Lit(44, 50, "0,00"),
    Cab(44, 70, "VALOR_TOTAL_IPI").M(kMoeda),
    Cab(44, 82, "VALOR_TOTAL").M(kMoeda),
    Cab(47, 4, "RAZAO_SOCIAL_TRANSPORTADORA"),
    Cab(47, 58, "TIPO_FRETE"),
    Cab(47, 60, "PLACA_VEICULO"),
    Cab(47, 75, "CGC_TRANSPORTADORA"),
    Cab(49, 4, "ENDERECO_TRANSPORTADORA"),
    Cab(49, 48, "CIDADE_TRANSPORTADORA"),
    Cab(49, 71, "UF_TRANSPORTADORA"),
    Cab(49, 75, "INSCRICAO_ESTADUAL_TRANSP"),
    Val(51, 10, "VOLUMES"),
    Cab(51, 20, "ESPECIE_VOLUMES"),
    Cab(51, 72, "PESO_BRUTO").M("#,##0.000").PE(9),
    Cab(51, 85, "PESO_LIQUIDO").M("#,##0.000").PE(9),
    Val(61, 5, "NUMERO"),
};

constexpr TCampo kContinua[] = {
    Lit(42, 8, kEstrelas),
    Lit(42, 24, kEstrelas),
    Lit(42, 50, kEstrelas),
    Lit(42, 70, kEstrelas),
    Lit(42, 82, kEstrelas),
    Lit(44, 8, kEstrelas),
    Lit(44, 24, kEstrelas),
    Lit(44, 50, kEstrelas),
    Lit(44, 70, kEstrelas),
    Lit(44, 82, kEstrelas),
    Lit(47, 4, "****************"),
    Lit(47, 58, "***"),
    Lit(47, 60, "********"),
    Lit(47, 75, "***"),
    Lit(49, 4, "****************"),
    Lit(49, 48, "****************"),
    Lit(49, 71, "***"),
    Lit(49, 75, "*********"),
    Lit(51, 10, "***"),
    Lit(51, 20, "*****"),
    Lit(51, 72, "*******"),
    Lit(51, 85, "*******"),
    Val(63, 5, "NUMERO_TEXTO"),
};

TLayout Monta() {
  TLayout l;
  l.Nome = "Quistal (devolução)";
  l.Linhas = 66;
  l.Colunas = 140;
  l.Lpp = print::Seis;
  l.Pitch = print::S12cpp;
  l.DefineSpooler = false;
  l.Portao = TPortao::SetupObrigatorio;
  l.Job = TJob::PorExecucao;
  l.Canal = TCanal::Host;
  l.Cabecalho = kCabecalho;
  l.Rodape = kRodape;
  l.RegrasItens.ColunaProduto = "CODIGO_PRODUTO";
  l.RegrasItens.ColunaObservacao = nullptr;
  l.RegrasItens.Produto = kItem;
  l.RegrasItens.Texto = kTexto;
  l.RegrasItens.ColunaValor = "VALOR_TOTAL_PRODUTO";
  l.RegrasItens.ObsProduto = "OBSERVACAO_PRODUTO";
  l.RegrasItens.ObsProdutoColuna = 8;
  l.RegrasItens.ObsProdutoFonte = print::comp17;
  l.RegrasItens.ObsProdutoCorte = 55;
  l.RegrasItens.ObsProdutoResto = 100;
  // Lines 22 to 35, above the return's observation at 36; a full sheet's carry line takes 36.
  l.Area.Modo = TModoArea::Transporte;
  l.Area.LinhaAntes = 21;
  l.Area.CapacidadePrimeira = 14;
  l.Area.CapacidadeSeguinte = 14;
  l.Area.ATransportar = "A TRANSPORTAR....    ";
  l.Area.MascaraATransportar = "##,###,##0.00";
  l.Area.ColunaATransportar = 28;
  l.Area.DeTransporte = "DE TRANSPORTE .....  ";
  l.Area.MascaraDeTransporte = kMoeda;
  l.Area.ColunaDeTransporte = 1;
  l.Area.DeTransporteSoComValor = true;
  l.Area.Continua = kContinua;
  l.Prepara = Prepara;
  l.Fecha = Fecha;
  return l;
}

TFormaDevolucao MontaForma() {
  static const TLayout l = Monta();
  TFormaDevolucao f;
  f.Layout = &l;
  f.Numeracao = TNumeracaoDevolucao::TravaSemZeros;
  f.Guarda = TGuardaDevolucao::NemImpressaNemCancelada;
  f.Itens = TItensDevolucao::Simples;
  f.Endereco = Endereco;
  f.Impressa = Carimba;
  return f;
}

}  // namespace

const TFormaDevolucao& FormaDevolucaoQuistal() {
  static const TFormaDevolucao f = MontaForma();
  return f;
}

}  // namespace impressao

void ImprimeNotaDevolucaoQuistal(TF_Devolucao_Nota_Saida* janela, print::TRDprint* rd) {
  impressao::ImprimeNotaDevolucao(janela, rd, impressao::FormaDevolucaoQuistal());
}
