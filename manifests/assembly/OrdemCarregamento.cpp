#include "manifests/assembly/OrdemCarregamento.h"

#include "frame/DataModuleLibrary.h"
#include "manifests/LinhasAlteradas.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/SysUtils.h"

namespace {

#define ORDEM_COLUNAS                                                                              \
  "SELECT /*PRG # 6076*/ NVL(NULLIF(P.ORDEM_CARREGAMENTO, 0), C.SEQUENCIA_ENTREGA)"                \
  " ORDEM_CARREGAMENTO,\n"                                                                         \
  "       P.SEQUENCIAL_PEDIDO, P.NUMERO_PEDIDO, P.DATA_CHEGADA, P.PREFERENCIA_FATURAMENTO,\n"      \
  "       P.CODIGO_REPRESENTANTE, P.SEQUENCIAL_CATEGORIA_PEDIDO, P.CODIGO_CLIENTE, C.CGC,\n"       \
  "       C.NOME_FANTAZIA, C.RAZAO_SOCIAL, C.HORARIO_RECEBIMENTO, P.SEQUENCIAL_REGIAO_VENDA,\n"    \
  "       SE.DESCRICAO DESCRICAO_SETOR_ENTREGA,\n"                                                 \
  "       (SELECT RA.SEQUENCIAL_ROMANEIO FROM ZELTA_VEN.ROMANEIO RA\n"                             \
  "         WHERE RA.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO_ANTERIOR) ROMANEIO,\n"            \
  "       CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL\n"                                         \
  "            THEN NVL(C.ENDERECO, '') || ' ' || NVL(C.NUMERO, '')\n"                             \
  "            ELSE NVL(LE.ENDERECO, '') || ' ' || NVL(LE.NUMERO, '') END ENDERECO,\n"             \
  "       CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.BAIRRO ELSE LE.BAIRRO END"          \
  " BAIRRO,\n"                                                                                     \
  "       CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL\n"                                         \
  "            THEN NVL(CI.DESCRICAO, C.CIDADE) || ' (' || NVL(CI.UF, C.UF) || ')'\n"              \
  "            ELSE LE.CIDADE || ' (' || LE.UF || ')' END CIDADE,\n"                               \
  "       NVL(ZELTA_VEN.VALOR_PEDIDO(P.SEQUENCIAL_PEDIDO), 0) * (1 - (NVL(P.DESCONTO_PROMOCIONAL," \
  " 0) + NVL(P.DESCONTO_CONCEDIDO, 0) + NVL(P.DESCONTO_ESPECIAL, 0)) / 100) VALOR_TOTAL,\n"        \
  "       NVL(ZELTA_VEN.VALOR_PEDIDO_FATURAR(P.SEQUENCIAL_PEDIDO), 0) * (1 -"                      \
  " (NVL(P.DESCONTO_PROMOCIONAL, 0) + NVL(P.DESCONTO_CONCEDIDO, 0) +"                              \
  " NVL(P.DESCONTO_ESPECIAL, 0)) / 100) VALOR_TOTAL_FATURAR,\n"                                    \
  "       NVL((SELECT SUM(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'P' THEN NVL(I.QUANTIDADE_FATURAR, "   \
  "0)\n"                                                                                           \
  "                   WHEN NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG'\n"         \
  "                   THEN NVL(PR.PESO_BRUTO, 0) * NVL(I.QUANTIDADE_FATURAR, 0)\n"                 \
  "                   ELSE NVL(PR.PESO_BRUTO, 0) / NVL(PR.QUANTIDADE_EMBALAGEM, 1)\n"              \
  "                        * NVL(I.QUANTIDADE_FATURAR, 0) END)\n"                                  \
  "              FROM ZELTA_VEN.ITEM_PEDIDO I, ZELTA_VEN.PRODUTO PR\n"                             \
  "             WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"                                 \
  "               AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO), 0) PESO_BRUTO,\n"             \
  "       P.SEQUENCIAL_ROMANEIO NUMERO_ROMANEIO\n"                                                 \
  "  FROM ZELTA_VEN.PEDIDO P\n"                                                                    \
  "  JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"                            \
  "  LEFT JOIN ZELTA_FIN.CIDADE CI ON CI.ID_CIDADE = C.CODIGO_CIDADE\n"                            \
  "  LEFT JOIN ZELTA_FIN.LOCAL_ENTREGA LE ON LE.SEQUENCIAL_LOCAL_ENTREGA ="                        \
  " P.SEQUENCIAL_LOCAL_ENTREGA AND LE.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"                         \
  "  LEFT JOIN ZELTA_VEN.SETOR_ENTREGA SE ON SE.ID_SETOR_ENTREGA = C.ID_SETOR_ENTREGA\n"           \
  " WHERE P.SITUACAO = 'A' AND P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"

struct TFragmento {
  const char* nome;
  const char* campo;
};
const TFragmento kFragmentos[] = {
    {"P_ORDER_CARREGAMENTO", "ORDEM_CARREGAMENTO"},
    {"P_ORDER_PEDIDO", "NUMERO_PEDIDO"},
    {"P_ORDER_CLIENTE", "CODIGO_CLIENTE"},
    {"P_ORDER_FANTAZIA", "NOME_FANTAZIA"},
    {"P_ORDER_RAZAO", "RAZAO_SOCIAL"},
    {"P_ORDER_ENTREGA", "DESCRICAO_SETOR_ENTREGA"},
    {"P_ORDER_ENDERECO", "ENDERECO"},
    {"P_ORDER_BAIRRO", "BAIRRO"},
    {"P_ORDER_PESO", "PESO_BRUTO"},
    {"P_ORDER_CIDADE", "CIDADE"},
    {"P_ORDER_VALOR_TOTAL", "VALOR_TOTAL"},
    {"P_ORDER_VALOR_FATURAR", "VALOR_TOTAL_FATURAR"},
};

std::string TextoRelatorio() {
  std::string s = "SELECT X.* FROM (\n" ORDEM_COLUNAS ") X\n ORDER BY X.NUMERO_ROMANEIO";
  // Each fragment starts switched off (commented out).
  for (const TFragmento& f : kFragmentos)
    s += std::string("\n /*") + f.nome + "(R) , X." + f.campo + " " + f.nome + "(R)*/";
  return s;
}

const std::string kRelatorio = TextoRelatorio();

}  // namespace

const char* const kSqlPedidoRomaneio =
    "SELECT X.* FROM (\n" ORDEM_COLUNAS
    ") X\n"
    " ORDER BY CASE WHEN NVL(:ORDEM_CARREGAMENTO_ROMANEIO, 0) = 0 THEN X.ORDEM_CARREGAMENTO"
    " ELSE -X.ORDEM_CARREGAMENTO END, X.NUMERO_PEDIDO";

const char* const kSqlRelatorioOrdem = kRelatorio.c_str();

const std::vector<std::string>& FragmentosOrdenacao() {
  static const std::vector<std::string> v = [] {
    std::vector<std::string> n;
    for (const TFragmento& f : kFragmentos) n.emplace_back(f.nome);
    return n;
  }();
  return v;
}

std::string FragmentoOrdenacao(const std::string& campo) {
  const std::string c = rtl::UpperCase(campo);
  // The position and the receiving time are not sort keys of the listing when clicked.
  if (c == "ORDEM_CARREGAMENTO") return {};
  for (const TFragmento& f : kFragmentos)
    if (c == f.campo) return f.nome;
  return {};
}

std::optional<std::string> OutroPedidoNaPosicao(std::int64_t romaneio, std::int64_t pedido,
                                                std::int64_t posicao) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT /*PRG # 6076*/ MIN(NUMERO_PEDIDO) FROM ZELTA_VEN.PEDIDO\n"
      " WHERE SEQUENCIAL_ROMANEIO = :R AND SITUACAO = 'A' AND SEQUENCIAL_PEDIDO <> :P\n"
      "   AND ORDEM_CARREGAMENTO = :O");
  q.ParamByName("R")->SetValue(rtl::Variant(static_cast<long long>(romaneio)));
  q.ParamByName("P")->SetValue(rtl::Variant(static_cast<long long>(pedido)));
  q.ParamByName("O")->SetValue(rtl::Variant(static_cast<long long>(posicao)));
  q.Open();
  if (q.IsEmpty() || q.Fields()[0]->IsNull()) return std::nullopt;
  return q.Fields()[0]->AsString();
}

void ReorganizaOrdem(std::int64_t romaneio, std::int64_t pedido, const rtl::Variant& posicao) {
  const std::int64_t inicio = posicao.IsNull() ? 1 : posicao.AsInteger();
  EmTransacao([&] {
    // Read and renumbered under the manifest's lock: no one reorders it meanwhile.
    TravaRomaneioAtivo(romaneio);
    data::TQuery seguintes(&Database1());
    seguintes.SetSQLText(
        "SELECT SEQUENCIAL_PEDIDO FROM ZELTA_VEN.PEDIDO\n"
        " WHERE SEQUENCIAL_ROMANEIO = :R AND SITUACAO = 'A' AND ORDEM_CARREGAMENTO >= :O\n"
        "   AND SEQUENCIAL_PEDIDO <> :P\n"
        " ORDER BY ORDEM_CARREGAMENTO, NUMERO_PEDIDO");
    seguintes.ParamByName("R")->SetValue(rtl::Variant(static_cast<long long>(romaneio)));
    seguintes.ParamByName("O")->SetValue(rtl::Variant(static_cast<long long>(inicio)));
    seguintes.ParamByName("P")->SetValue(rtl::Variant(static_cast<long long>(pedido)));
    seguintes.Open();
    std::vector<std::int64_t> pedidos;
    for (seguintes.First(); !seguintes.Eof(); seguintes.Next())
      pedidos.push_back(seguintes.Fields()[0]->AsInteger());
    data::TQuery grava(&Database1());
    grava.SetSQLText(
        "BEGIN UPDATE ZELTA_VEN.PEDIDO SET ORDEM_CARREGAMENTO = :ORDEM"
        " WHERE SEQUENCIAL_PEDIDO = :PEDIDO; END;");
    std::int64_t v = inicio;
    for (std::int64_t p : pedidos) {
      grava.ParamByName("ORDEM")->SetValue(rtl::Variant(static_cast<long long>(++v)));
      grava.ParamByName("PEDIDO")->SetValue(rtl::Variant(static_cast<long long>(p)));
      grava.ExecSQL();
    }
  });
}

bool GravaPosicaoPedido(std::int64_t romaneio, std::int64_t pedido, const rtl::Variant& posicao) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "UPDATE ZELTA_VEN.PEDIDO SET ORDEM_CARREGAMENTO = :ORDEM_CARREGAMENTO\n"
      " WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND SEQUENCIAL_ROMANEIO = :ROMANEIO_ESPERADO\n"
      "   AND SITUACAO = 'A'");
  data::TParam* ordem = q.ParamByName("ORDEM_CARREGAMENTO");
  ordem->SetDataType(data::ftInteger);
  ordem->SetValue(posicao);
  q.ParamByName("SEQUENCIAL_PEDIDO")->SetAsInteger(pedido);
  q.ParamByName("ROMANEIO_ESPERADO")->SetAsInteger(romaneio);
  bool gravou = false;
  EmTransacao([&] {
    q.ExecSQL();
    gravou = q.RowsAffected() == 1;
  });
  return gravou;
}

std::optional<std::int64_t> PosicaoRepetida(const std::vector<std::int64_t>& posicoes) {
  std::vector<std::int64_t> vistas;
  for (std::int64_t p : posicoes) {
    if (p == 0) continue;
    for (std::int64_t v : vistas)
      if (v == p) return p;
    vistas.push_back(p);
  }
  return std::nullopt;
}

std::string MensagemPosicaoRepetida(std::int64_t posicao) {
  return "Existem várias Ordens de Carregamento na Posição \"" + std::to_string(posicao) +
         "\" !\r\rCorrija as ordens antes de Confirmar ou sair da Tela.";
}

void MontaRelatorioOrdem(print::TReport& r, print::TReportPipeline& linhas, std::int64_t romaneio,
                         const std::string& tituloOrdem, double pesoTotal,
                         const std::string& logotipo) {
  using print::TReportElement;
  r.Title = "Listagem Detalhes Ordem Carregamento";
  r.Paisagem = true;
  r.Pipeline = &linhas;
  auto texto = [](const std::string& t, double x, double y, double w, bool negrito = false) {
    TReportElement e;
    e.Kind = TReportElement::TKind::Label;
    e.Text = t;
    e.Left = x;
    e.Top = y;
    e.Width = w;
    e.Font.Bold = negrito;
    return e;
  };
  r.PageHeader.Height = 22;
  if (!logotipo.empty()) {
    TReportElement logo;
    logo.Kind = TReportElement::TKind::Image;
    logo.ImageFile = logotipo;
    logo.Width = 40;
    logo.Height = 18;
    r.PageHeader.Elements.push_back(logo);
  }
  r.PageHeader.Elements.push_back(texto("Listagem Detalhes Ordem Carregamento", 90, 2, 120, true));
  r.PageHeader.Elements.push_back(texto("Romaneio: " + std::to_string(romaneio), 90, 10, 80));
  struct Col {
    const char* titulo;
    const char* campo;
    double x, w;
    bool quebra;  // text that wraps
  };
  const Col cols[] = {{"Ordem", "ORDEM_CARREGAMENTO", 0, 36, false},
                      {"Pedido", "NUMERO_PEDIDO", 36, 17, false},
                      {"Cliente", "CODIGO_CLIENTE", 54, 16, false},
                      {"Razão Social", "RAZAO_SOCIAL", 72, 50, true},
                      {"Setor Entrega", "DESCRICAO_SETOR_ENTREGA", 124, 30, true},
                      {"Endereço", "ENDERECO", 157, 40, true},
                      {"Bairro", "BAIRRO", 199, 23, true},
                      {"Cidade", "CIDADE", 224, 26, true},
                      {"Peso Bruto", "PESO_BRUTO", 250, 27, false}};
  r.ColumnHeader.Height = 6;
  r.Detail.Height = 5;
  for (const Col& c : cols) {
    TReportElement titulo = texto(
        std::string(c.campo) == "ORDEM_CARREGAMENTO" ? tituloOrdem : c.titulo, c.x, 0, c.w, true);
    if (std::string(c.campo) == "PESO_BRUTO") titulo.Alinhamento = print::TAlinhamento::Direita;
    r.ColumnHeader.Elements.push_back(titulo);
    TReportElement d;
    // Names and addresses wrap inside their column and the line grows with them, so a long
    // name or the house number at the end of an address is never cut off.
    d.Kind = c.quebra ? TReportElement::TKind::Memo : TReportElement::TKind::DBText;
    d.Stretch = c.quebra;
    d.Field = c.campo;
    d.Left = c.x;
    d.Width = c.w;
    if (std::string(c.campo) == "PESO_BRUTO") d.Alinhamento = print::TAlinhamento::Direita;
    r.Detail.Elements.push_back(d);
  }
  r.Summary.Height = 7;
  r.Summary.Elements.push_back(texto("TOTAL", 222, 1, 28, true));
  TReportElement total = texto(rtl::FormatFloat("#,0.00;-#,0.00", pesoTotal), 250, 1, 27, true);
  total.Alinhamento = print::TAlinhamento::Direita;
  r.Summary.Elements.push_back(total);
  r.PageFooter.Height = 6;
  r.PageFooter.Elements.push_back(texto("Zelta - Romaneios", 0, 1, 60));
  TReportElement emissao;
  emissao.Kind = TReportElement::TKind::SysVar;
  emissao.Var = print::TSysVar::Data;
  emissao.Text = "Emissão: ";
  emissao.Left = 120;
  emissao.Top = 1;
  emissao.Width = 50;
  r.PageFooter.Elements.push_back(emissao);
  TReportElement pagina;
  pagina.Kind = TReportElement::TKind::SysVar;
  pagina.Var = print::TSysVar::Pagina;
  pagina.Text = "Pag.: ";
  pagina.Left = 250;
  pagina.Top = 1;
  pagina.Width = 27;
  r.PageFooter.Elements.push_back(pagina);
}
