#include "hostdb/demo/billing/DemoNotas.h"

#include <cstdio>

#include "hostdb/demo/inbound/DemoNotasEntrada.h"
#include "hostdb/standins/EmissaoNotas.h"
#include "hostdb/standins/Sql.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/Rounding.h"
#include "platform/rtl/SysUtils.h"

namespace hostdb {

namespace {

rtl::Variant Nulo(const std::string& s) {
  return s.empty() ? rtl::Variant() : rtl::Variant(s);
}

bool Existe(data::TDatabase& db, const std::string& sql, Binds binds) {
  return Scalar(db, sql, std::move(binds)).AsInteger() > 0;
}

void Fundamentos(data::TDatabase& db) {
  if (!Existe(
          db,
          "SELECT COUNT(*) FROM ZELTA_VEN.CATEGORIA_PEDIDO WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 1",
          {}))
    Exec(db,
         "INSERT INTO ZELTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, SERIE, "
         "ESPECIE,"
         " VALIDA_SUFRAMA) VALUES (1, 'VENDA', '1', 'NF', 1)");
  if (!Existe(
          db,
          "SELECT COUNT(*) FROM ZELTA_MAT.NATUREZA_OPERACAO WHERE CODIGO_NATUREZA_OPERACAO = 5101",
          {}))
    Exec(db,
         "INSERT INTO ZELTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, TIPO_NATUREZA, "
         "DESCRICAO)"
         " VALUES (5101, 'VE', 'VENDA DE PRODUCAO DO ESTABELECIMENTO')");
  if (!Existe(db, "SELECT COUNT(*) FROM ZELTA_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = 1",
              {}))
    Exec(db,
         "INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO)"
         " VALUES (1, 'CARTEIRA', 'CO')");
  if (!Existe(db, "SELECT COUNT(*) FROM ZELTA_FIN.REPRESENTANTE WHERE CODIGO_REPRESENTANTE = 1",
              {})) {
    // The representative is an entity too: the order window shows the agent by its code.
    Exec(db,
         "INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, FANTASIA,"
         " TIPO_PESSOA, CPF_CNPJ, CIDADE, UF, ATIVA)"
         " VALUES (9100001, 9100001, 'Representações Sul Ltda', 'REP SUL', 'J',"
         " '45712398000127', 'Estrela', 'RS', 1)");
    Exec(db,
         "INSERT INTO ZELTA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, NOME, NOME_FANTASIA,"
         " ID_ENTIDADE) VALUES (1, 'Representações Sul Ltda', 'REP SUL', 9100001)");
  }
  if (!Existe(db,
              "SELECT COUNT(*) FROM ZELTA_VEN.TRANSPORTADORA WHERE SEQUENCIAL_TRANSPORTADORA = 1",
              {}))
    Exec(db,
         "INSERT INTO ZELTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, ENDERECO,"
         " NUMERO, CIDADE, UF, CGC, INSCRICAO_ESTADUAL, TIPO_PESSOA)"
         " VALUES (1, 'Transportes Rota Sul Ltda', 'Av. Brasil', '100', 'Estrela', 'RS',"
         " '11222333000181', '0960054324', 'J')");
}

void Categoria(data::TDatabase& db, int categoria) {
  if (categoria == 1 ||
      Existe(
          db,
          "SELECT COUNT(*) FROM ZELTA_VEN.CATEGORIA_PEDIDO WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :C",
          {{"C", categoria}}))
    return;
  Exec(db,
       "INSERT INTO ZELTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, SERIE, "
       "ESPECIE, VALIDA_SUFRAMA) VALUES (:C, :D, '1', 'NF', 0)",
       {{"C", categoria}, {"D", "CATEGORIA " + std::to_string(categoria)}});
}

std::int64_t Produto(data::TDatabase& db, const TItemDemo& item) {
  rtl::Variant v =
      Scalar(db, "SELECT MAX(SEQUENCIAL_PRODUTO) FROM ZELTA_VEN.PRODUTO WHERE CODIGO_PRODUTO = :C",
             {{"C", item.Codigo}});
  if (!v.IsNull()) return v.AsInteger();
  std::int64_t seq = NextVal(db, "ZELTA_VEN.SQ_PRODUTO");
  Exec(db,
       "INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO,"
       " DESCRICAO_FATURAMENTO, CODIGO_UNIDADE_MEDIDA, UNIDADE, TIPO_FRETE)"
       " VALUES (:S, :C, :D, :D, :U, :U, 'C')",
       {{"S", seq}, {"C", item.Codigo}, {"D", item.Descricao}, {"U", item.Unidade}});
  return seq;
}

}  // namespace

std::vector<TItemDemo> ItensDemo(int n) {
  std::vector<TItemDemo> itens;
  for (int i = 1; i <= n; ++i) {
    char codigo[16], descricao[40];
    std::snprintf(codigo, sizeof codigo, "%d", 8000 + i);
    std::snprintf(descricao, sizeof descricao, "PRODUTO %02d", i);
    itens.push_back({codigo, descricao, 1, 10, 20, "KG"});
  }
  return itens;
}

std::string CnpjEmpresaDemo(int codigo) {
  if (codigo == 1 || codigo == 4) return "11444777000161";
  char base[16];
  std::snprintf(base, sizeof base, "11444777%04d", codigo % 10000);
  return CnpjComDigitos(base);
}

void CriaEmpresaDemo(data::TDatabase& db, int codigo, const std::string& razaoSocial,
                     const std::string& ramo, std::int64_t ultimaNota, const std::string& sif) {
  if (!Existe(db, "SELECT COUNT(*) FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :E",
              {{"E", codigo}}))
    Exec(db,
         "INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CNPJ, CIDADE, UF, "
         "RAMO_ATIVIDADE,"
         " SIF) VALUES (:E, :R, :CNPJ, 'Lajeado', 'RS', :RAMO, :SIF)",
         {{"E", codigo},
          {"R", razaoSocial},
          {"CNPJ", CnpjEmpresaDemo(codigo)},
          {"RAMO", ramo},
          {"SIF", Nulo(sif)}});
  if (!Existe(db, "SELECT COUNT(*) FROM ZELTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :E",
              {{"E", codigo}}))
    Exec(db, "INSERT INTO ZELTA_VEN.PARAMETROS (CODIGO_EMPRESA, UTILIZA_NFE) VALUES (:E, 0)",
         {{"E", codigo}});
  if (ultimaNota >= 0 &&
      !Existe(db, "SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = :E",
              {{"E", codigo}}))
    Exec(db,
         "INSERT INTO ZELTA_MAT.NOTA_SAIDA_SEQUENCIA (CODIGO_EMPRESA, SEQUENCIA_NOTA) VALUES (:E, "
         ":N)",
         {{"E", codigo}, {"N", ultimaNota}});
}

std::string ChaveNFeDemo(const std::string& cnpj, std::int64_t numero, int forma,
                         rtl::TDateTime emissao) {
  const std::string aamm = rtl::FormatDateTime("yymm", emissao);
  char corpo[48];
  std::snprintf(corpo, sizeof corpo, "43%s%s55001%09lld%d%08lld", aamm.c_str(), cnpj.c_str(),
                static_cast<long long>(numero), forma, 20260000LL + numero);
  return ChaveComDigito(corpo);
}

std::string ChaveComDigito(const std::string& corpo) {
  int soma = 0, peso = 2;
  for (auto it = corpo.rbegin(); it != corpo.rend(); ++it) {
    soma += (*it - '0') * peso;
    peso = peso == 9 ? 2 : peso + 1;
  }
  const int resto = soma % 11;
  return corpo + std::to_string(resto < 2 ? 0 : 11 - resto);
}

TNotaCriada CriaNotaDemo(data::TDatabase& db, const TNotaDemo& n) {
  Fundamentos(db);
  TNotaCriada r;
  std::int64_t entidade = NextVal(db, "ZELTA_VEN.SQ_ENTIDADE");
  Exec(db,
       "INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, TIPO_PESSOA, CPF_CNPJ,"
       " ENDERECO, NUMERO, BAIRRO, CIDADE, UF, CEP, FONE, RG_INSCRICAO)"
       " VALUES (:ID, :ID, :NOME, :TIPO, :DOC, 'Rua das Flores', '45', 'Centro', 'Estrela', :UF,"
       " '95880000', '5137201234', '0960011129')",
       {{"ID", entidade},
        {"NOME", n.Cliente},
        {"TIPO", n.TipoPessoa},
        {"DOC", n.Documento},
        {"UF", n.Uf}});
  Exec(db,
       "INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, CGC, "
       "INSCRICAO_ESTADUAL,"
       " ENDERECO, NUMERO, BAIRRO, CIDADE, UF, CEP, FONE, TIPO_PESSOA, SUFRAMA, "
       "DATA_VALIDADE_SUFRAMA)"
       " VALUES (:ID, :ID, :NOME, :DOC, '0960011129', 'Rua das Flores', '45', 'Centro', 'Estrela',"
       " :UF, '95880000', '5137201234', :TIPO, :SUF, :VAL)",
       {{"ID", entidade},
        {"NOME", n.Cliente},
        {"DOC", n.Documento},
        {"UF", n.Uf},
        {"TIPO", n.TipoPessoa},
        {"SUF", Nulo(n.Suframa)},
        {"VAL", n.Suframa.empty() ? rtl::Variant() : rtl::Variant(n.ValidadeSuframa)}});
  Categoria(db, n.Categoria);
  std::int64_t romaneio = n.Romaneio;
  if (romaneio == 0) {
    romaneio = NextVal(db, "ZELTA_VEN.SQ_ROMANEIO");
    Exec(db,
         "INSERT INTO ZELTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, PLACA_VEICULO,"
         " NUMERO_LACRE) VALUES (:R, :E, :D, 'IXT4B21', '0')",
         {{"R", romaneio}, {"E", n.Empresa}, {"D", n.Emissao}});
  }
  // The invoice's goods, sold by the kilo: what the order billed is what the invoice carries.
  double total = 0;
  for (const auto& i : n.Itens) total += i.Peso * i.Preco;
  total = rtl::RoundDecimal(total, 2);
  r.Pedido = NextVal(db, "ZELTA_VEN.SQ_PEDIDO");
  Exec(db,
       "INSERT INTO ZELTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, NUMERO_PEDIDO, "
       "DATA_EMISSAO,"
       " CODIGO_CLIENTE, SEQUENCIAL_CATEGORIA_PEDIDO, SEQUENCIAL_ROMANEIO, PEDIDO_CLIENTE,"
       " ID_ESPECIE_COBRANCA, CODIGO_REPRESENTANTE, ORDEM_CARREGAMENTO, SITUACAO, VALOR_TOTAL)"
       " VALUES (:P, :E, :NUM, :D, :C, :CAT, :R, 'S/N', 1, 1, :ORD, 'F', :TOTAL)",
       {{"CAT", n.Categoria},
        {"ORD", n.OrdemCarregamento},
        {"P", r.Pedido},
        {"E", n.Empresa},
        {"NUM", 70000 + r.Pedido},
        {"D", n.Emissao},
        {"C", entidade},
        {"R", romaneio},
        {"TOTAL", total}});
  std::vector<std::int64_t> itensPedido;
  for (const auto& i : n.Itens) {
    itensPedido.push_back(NextVal(db, "ZELTA_VEN.SQ_ITEM_PEDIDO"));
    Exec(db,
         "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
         " SEQUENCIAL_PRODUTO, QUANTIDADE, QUANTIDADE_FATURAR, QUANTIDADE_PESO,"
         " QUANTIDADE_EXPEDIDO, VALOR_UNITARIO, VALOR_TOTAL, EXPEDIDO, TIPO_UNIDADE_MEDIDA)"
         " VALUES (:I, :P, :PRODUTO, :Q, :Q, :PESO, :Q, :PRECO, :TOTAL, 1, 'P')",
         {{"I", itensPedido.back()},
          {"P", r.Pedido},
          {"PRODUTO", Produto(db, i)},
          {"Q", i.Quantidade},
          {"PESO", i.Peso},
          {"PRECO", i.Preco},
          {"TOTAL", rtl::RoundDecimal(i.Peso * i.Preco, 2)}});
  }
  if (n.ComNotaFiscal) {
    r.NotaFiscal = NextVal(db, "ZELTA_NFE.SQ_NOTA_FISCAL");
    Exec(db, "INSERT INTO ZELTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SITUACAO) VALUES (:I, 'D')",
         {{"I", r.NotaFiscal}});
  }
  r.Sequencial = NextVal(db, "ZELTA_MAT.SQ_NOTA_SAIDA");
  Exec(
      db,
      "INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, "
      "SITUACAO,"
      " ID_NOTA_FISCAL, SEQUENCIAL_PEDIDO, CODIGO_CLIENTE, SEQUENCIAL_TRANSPORTADORA,"
      " SEQUENCIAL_CATEGORIA_PEDIDO, SEQUENCIAL_ROMANEIO, CODIGO_NATUREZA_OPERACAO, ESPECIE, SERIE,"
      " DATA_SAIDA, DATA_EMISSAO, TOTAL_PRODUTOS, VALOR_TOTAL, FRETE, DESPESAS_ACESSORIAS,"
      " OBSERVACOES_CORPO, QUANTIDADE_VOLUMES, ESPECIE_VOLUMES, MARCA, PESO_BRUTO, PESO_LIQUIDO,"
      " TIPO_FRETE, ORIGEM, UF)"
      " VALUES (:S, :E, :NOTA, :SIT, :NF, :P, :C, 1, :CAT, :R, 5101, :ESP, '1', :D, :D, :TOT,"
      " :TOTF, :FRETE, 0, :OBS, :VOL, 'CAIXAS', 'VALE', :PB, :PL, 'C', 'A', 'RS')",
      {{"S", r.Sequencial},
       {"E", n.Empresa},
       {"CAT", n.Categoria},
       {"ESP", n.Especie},
       // Not numbered yet: no number (the NF-e generation numbers it).
       {"NOTA", n.NumeroNota > 0 ? rtl::Variant(n.NumeroNota) : rtl::Variant()},
       {"SIT", n.Situacao},
       {"NF", r.NotaFiscal ? rtl::Variant(r.NotaFiscal) : rtl::Variant()},
       {"P", r.Pedido},
       {"C", entidade},
       {"R", romaneio},
       {"D", n.Emissao},
       {"TOT", total},
       {"TOTF", total + n.Frete},
       {"FRETE", n.Frete},
       {"OBS", Nulo(n.ObservacaoCorpo)},
       {"VOL", static_cast<long long>(n.Itens.size())},
       {"PB", static_cast<double>(n.Itens.size()) * 10.5},
       {"PL", static_cast<double>(n.Itens.size()) * 10.0}});
  if (r.NotaFiscal)
    Exec(db,
         "UPDATE ZELTA_NFE.NOTA_FISCAL SET CODIGO_EMPRESA = :E, TIPO_DOCUMENTO = 1,"
         " SEQUENCIAL_NOTA = :S, ORIGEM = 'A', ESPECIE = 'NFE', SERIE = '1', NUMERO_DOCUMENTO = :N,"
         " DATA_CRIACAO = :D, USUARIO_CRIACAO = 'MSILVA', DATA_EMISSAO = :D,"
         " DATA_SAIDA_ENTRADA = :D, VALOR_TOTAL = :T, VALOR_PRODUTOS = :VP, PESO_BRUTO = :PB,"
         " ID_ENTIDADE_DESTINATARIO = :C, SEQUENCIAL_PEDIDO = :P, FORMA_EMISSAO = 1"
         " WHERE ID_NOTA_FISCAL = :I",
         {{"E", n.Empresa},
          {"S", r.Sequencial},
          // An invoice not numbered yet: its e-document takes the number with it.
          {"N", n.NumeroNota > 0 ? rtl::Variant(n.NumeroNota) : rtl::Variant()},
          {"D", n.Emissao},
          {"T", total + n.Frete},
          {"VP", total},
          {"PB", static_cast<double>(n.Itens.size()) * 10.5},
          {"C", entidade},
          {"P", r.Pedido},
          {"I", r.NotaFiscal}});
  for (size_t k = 0; k < n.Itens.size(); ++k) {
    const auto& i = n.Itens[k];
    Exec(db,
         "INSERT INTO ZELTA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA,"
         " SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, PESO_LIQUIDO,"
         " TIPO_UNIDADE_MEDIDA, VALOR_UNITARIO, CODIGO_UNIDADE_MEDIDA, CODIGO_SITUACAO_TRIBUTARIA,"
         " ALIQUOTA_ICMS)"
         " VALUES (ZELTA_VEN.SQ_ITEM_SAIDA_PRODUTO.NEXTVAL, :S, :IP, :P, :Q, :PESO, :PESO, 'P',"
         " :PRECO, :U, '000', 12)",
         {{"S", r.Sequencial},
          {"IP", itensPedido[k]},
          {"P", Produto(db, i)},
          {"Q", i.Quantidade},
          {"PESO", i.Peso},
          {"PRECO", i.Preco},
          {"U", i.Unidade}});
  }
  // The instalments share the invoice's total, freight included; the last takes what the split
  // leaves, so no cent is lost.
  double lancado = 0;
  for (int t = 1; t <= n.Titulos; ++t) {
    const double parcela = t == n.Titulos ? rtl::RoundDecimal(total + n.Frete - lancado, 2)
                                          : rtl::RoundDecimal((total + n.Frete) / n.Titulos, 2);
    lancado += parcela;
    std::int64_t titulo = NextVal(db, "ZELTA_FIN.SQ_TITULO_RECEBER");
    char numero[32];
    std::snprintf(numero, sizeof numero, "%06lld-%d", static_cast<long long>(r.Sequencial), t);
    Exec(db,
         "INSERT INTO ZELTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA,"
         " NUMERO_TITULO, ID_ESPECIE_COBRANCA, VALOR, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL,"
         " DATA_EMISSAO, CODIGO_CLIENTE, CODIGO_EMPRESA_LOCAL)"
         " VALUES (:T, :E, :N, 1, :V, :D, :D, :EMISSAO, :C, :E)",
         {{"T", titulo},
          {"E", n.Empresa},
          {"N", std::string(numero)},
          {"V", parcela},
          {"D", rtl::TDateTime(n.Emissao.Value + 28 * t)},
          {"EMISSAO", n.Emissao},
          {"C", entidade}});
    Exec(db,
         "INSERT INTO ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER (ID_RELACIONAMENTO_TITULO_RECEB,"
         " SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_SAIDA)"
         " VALUES (ZELTA_FIN.SQ_RELACIONAMENTO_TITULO_RECEB.NEXTVAL, :T, :P, :S)",
         {{"T", titulo}, {"P", r.Pedido}, {"S", r.Sequencial}});
  }
  Exec(db,
       "INSERT INTO ZELTA_FIS.TRIBUTACAO_SAIDA (ID_TRIBUTACAO_SAIDA, SEQUENCIAL_NOTA_SAIDA,"
       " CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, "
       "ALIQUOTA,"
       " IMPOSTO_DEBITADO, OBSERVACOES)"
       " VALUES (ZELTA_FIS.SQ_TRIBUTACAO_SAIDA.NEXTVAL, :S, 1, 1, 5101, :B, 12, :I, 'TRIBUTADA')",
       {{"S", r.Sequencial}, {"B", total}, {"I", total * 0.12}});
  return r;
}

void CompletaNotaDoPedidoDemo(data::TDatabase& db, std::int64_t sequencialNota) {
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT N.SEQUENCIAL_PEDIDO, NVL(N.DATA_EMISSAO, N.DATA_SAIDA) DATA, NVL(N.FRETE, 0) FRETE,"
      "       CASE WHEN NVL(N.SITUACAO, 'G') IN ('C', 'R') OR NVL(C.GERA_DOC_SEM_VALIDADE_FISCAL, "
      "0)"
      "            = 1 THEN 0 ELSE 1 END A_RECEBER,"
      "       (SELECT COUNT(*) FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO I"
      "         WHERE I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA) ITENS,"
      "       (SELECT COUNT(*) FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT"
      "         WHERE RT.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA) TITULOS"
      "  FROM ZELTA_MAT.NOTA_SAIDA N"
      "  LEFT JOIN ZELTA_VEN.CATEGORIA_PEDIDO C"
      "    ON C.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO"
      " WHERE N.SEQUENCIAL_NOTA_SAIDA = :N");
  q.ParamByName("N")->SetAsInteger(sequencialNota);
  q.Open();
  const rtl::Variant pedido = q.FieldByName("SEQUENCIAL_PEDIDO")->Value();
  if (q.IsEmpty() || pedido.IsNull()) return;
  if (q.FieldByName("ITENS")->AsInteger() == 0)
    GravaItensNota(db, sequencialNota, ItensAFaturar(db, pedido));
  // What the items sell, valued as the invoice's items are.
  const double produtos =
      Scalar(db,
             "SELECT NVL(SUM(ROUND(CASE WHEN TIPO_UNIDADE_MEDIDA = 'P'"
             "  THEN NVL(PESO, NVL(QUANTIDADE, 0)) ELSE NVL(QUANTIDADE, 0) END"
             "  * NVL(VALOR_UNITARIO, 0) * (1 - NVL(DESCONTO, 0) / 100), 2)), 0)"
             "  FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_NOTA_SAIDA = :N",
             {{"N", sequencialNota}})
          .AsFloat();
  const double total = rtl::RoundDecimal(produtos + q.FieldByName("FRETE")->AsFloat(), 2);
  Exec(db,
       "UPDATE ZELTA_MAT.NOTA_SAIDA SET TOTAL_PRODUTOS = :P, VALOR_TOTAL = :T"
       " WHERE SEQUENCIAL_NOTA_SAIDA = :N",
       {{"P", produtos}, {"T", total}, {"N", sequencialNota}});
  Exec(db,
       "UPDATE ZELTA_NFE.NOTA_FISCAL SET VALOR_PRODUTOS = :P WHERE ID_NOTA_FISCAL ="
       " (SELECT ID_NOTA_FISCAL FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :N)",
       {{"P", produtos}, {"N", sequencialNota}});
  // Nothing to receive of a cancelled or denied invoice, nor of a shipment between the
  // company's own units.
  if (q.FieldByName("TITULOS")->AsInteger() == 0 && q.FieldByName("A_RECEBER")->AsInteger())
    LancaTitulosNota(db, sequencialNota, pedido, total, q.FieldByName("DATA")->AsDateTime());
}

void CriaTiposFaturamentoDemo(data::TDatabase& db) {
  const struct {
    int tipo;
    const char* descricao;
    const char* porta;
  } tipos[] = {{3, "VENDA", "LPT1"},
               {4, "NOTA NS - CATEGORIA 99", "LPT2"},
               {5, "NOTA NA - CATEGORIA 150", "LPT3"}};
  for (const auto& t : tipos)
    if (!Existe(db,
                "SELECT COUNT(*) FROM ZELTA_VEN.TIPO_FATURAMENTO WHERE ID_TIPO_FATURAMENTO = :T",
                {{"T", t.tipo}}))
      Exec(db,
           "INSERT INTO ZELTA_VEN.TIPO_FATURAMENTO (ID_TIPO_FATURAMENTO, DESCRICAO, "
           "PORTA_IMPRESSORA) VALUES (:T, :D, :P)",
           {{"T", t.tipo}, {"D", std::string(t.descricao)}, {"P", std::string(t.porta)}});
}

void CriaNotasMarvexDemo(data::TDatabase& db) {
  // The Marvex firm: its chemical unit (company 6) and its main plant (company 8), with the
  // invoices of the billing types that choose a printer port of their own.
  CriaTiposFaturamentoDemo(db);
  CriaEmpresaDemo(db, 6, "Marvex Indústria Química Ltda", "AGRI", 2000);
  CriaEmpresaDemo(db, 8, "Marvex Alimentos Ltda", "FRIG", 3000);
  Exec(db,
       "UPDATE ZELTA_VEN.PARAMETROS SET SERIE = '2', CONTROLA_NUMERACAO_NOTA = 1"
       " WHERE CODIGO_EMPRESA IN (6, 8)");
  const struct {
    int empresa;
    const char* especie;
    int categoria;
    int itens;
  } marvex[] = {
      {6, "NF", 1, 3}, {6, "NF", 1, 29}, {8, "NS", 99, 3}, {8, "NA", 150, 3}, {8, "NF", 1, 27}};
  for (const auto& m : marvex) {
    TNotaDemo c;
    c.Empresa = m.empresa;
    c.Especie = m.especie;
    c.Categoria = m.categoria;
    c.Itens = ItensDemo(m.itens);
    CriaNotaDemo(db, c);
  }
}

void CriaNotasDemo(data::TDatabase& db) {
  CriaEmpresaDemo(db, 1, "Frigorífico Vale do Taquari Ltda", "FRIG", 1499);
  CriaEmpresaDemo(db, 4, "Corvane Alimentos S.A. - Unidade Caldrum", "FRIG", 8000, "1234");
  CriaEmpresaDemo(db, 5, "Corvane Alimentos S.A. - Unidade Ombrel", "FRIG", 9000, "2345");
  CriaEmpresaDemo(db, 7, "Corvane Alimentos S.A.", "AGRI", 500);
  TNotaDemo a;
  a.Itens = ItensDemo(3);
  a.Frete = 150;
  CriaNotaDemo(db, a);
  TNotaDemo longa;
  longa.Itens = ItensDemo(30);
  longa.Cliente = "Supermercados Serra Gaúcha S.A.";
  CriaNotaDemo(db, longa);
  TNotaDemo suframa;
  suframa.Itens = ItensDemo(2);
  suframa.Uf = "AM";
  suframa.Cliente = "Distribuidora Manaus Ltda";
  suframa.Suframa = "200123456";
  suframa.ValidadeSuframa = rtl::TDateTime(46022.0);
  CriaNotaDemo(db, suframa);
  TNotaDemo exterior;
  exterior.Itens = ItensDemo(2);
  exterior.TipoPessoa = "E";
  exterior.Uf = "EX";
  exterior.Documento = "87654321000198";  // the header query leaves it out for clients abroad
  exterior.Cliente = "Importadora del Plata S.A.";
  CriaNotaDemo(db, exterior);
  CriaNotaServicoDemo(db, 25, 3001, "Servico prestado conforme contrato.");
  CriaNotaServicoDemo(db, 3, 3002);
  for (int empresa : {4, 5, 7}) {
    TNotaDemo c;
    c.Empresa = empresa;
    c.Itens = ItensDemo(4);
    CriaNotaDemo(db, c);
  }
}

}  // namespace hostdb

namespace hostdb {

TNotaCriada CriaNotaServicoDemo(data::TDatabase& db, int itens, std::int64_t numero,
                                const std::string& observacao, rtl::TDateTime emissao) {
  TNotaDemo n;
  n.NumeroNota = numero;
  n.Emissao = emissao;
  n.Cliente = "Dolmars Serviços Agropecuários Ltda";
  n.ObservacaoCorpo = observacao;
  n.Titulos = 1;
  TNotaCriada r = CriaNotaDemo(db, n);
  double total = 0;
  for (int i = 1; i <= itens; ++i) {
    std::string descricao = "SERVICO DE ABATE E DESOSSA " + std::to_string(100 + i);
    if (i == 3) descricao = std::string(100, 'S');
    total += 150.0 * i;
    Exec(db,
         "INSERT INTO ZELTA_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, "
         "SEQUENCIAL_NOTA_SAIDA,"
         " CODIGO_PRODUTO, DESCRICAO, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL, "
         "CODIGO_UNIDADE_MEDIDA)"
         " VALUES (ZELTA_MAT.SQ_ITEM_NOTA_SERVICO.NEXTVAL, :S, :C, :D, :Q, 150, :T, 'UN')",
         {{"S", r.Sequencial},
          {"C", std::to_string(500 + i)},
          {"D", descricao},
          {"Q", static_cast<double>(i)},
          {"T", 150.0 * i}});
  }
  Exec(db,
       "UPDATE ZELTA_MAT.NOTA_SAIDA SET VALOR_TOTAL = :T, TOTAL_PRODUTOS = :T,"
       " SEQUENCIAL_ROMANEIO = NULL WHERE SEQUENCIAL_NOTA_SAIDA = :S",
       {{"T", total}, {"S", r.Sequencial}});
  // The service is received in one instalment; it rides no truck, so no load.
  Exec(db,
       "UPDATE ZELTA_FIN.TITULO_RECEBER SET VALOR = :T WHERE SEQUENCIAL_TITULO_RECEBER IN"
       " (SELECT SEQUENCIAL_TITULO_RECEBER FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER"
       "   WHERE SEQUENCIAL_NOTA_SAIDA = :S)",
       {{"T", total}, {"S", r.Sequencial}});
  Exec(db,
       "UPDATE ZELTA_NFE.NOTA_FISCAL SET VALOR_PRODUTOS = :T, VALOR_TOTAL = :T"
       " WHERE ID_NOTA_FISCAL = :N",
       {{"T", total}, {"N", r.NotaFiscal}});
  Exec(
      db,
      "UPDATE ZELTA_FIS.TRIBUTACAO_SAIDA SET BASE_CALCULO = :T, ALIQUOTA = 5, IMPOSTO_DEBITADO = :I"
      " WHERE SEQUENCIAL_NOTA_SAIDA = :S",
      {{"T", total}, {"I", total * 0.05}, {"S", r.Sequencial}});
  return r;
}

}  // namespace hostdb

namespace hostdb {

void CriaCotacaoDemo(data::TDatabase& db, std::int64_t pedido, const std::string& moeda,
                     double taxa) {
  auto proximo = [&](const char* tabela, const char* coluna) {
    return Scalar(db, std::string("SELECT NVL(MAX(") + coluna + "), 0) + 1 FROM " + tabela)
        .AsInteger();
  };
  rtl::Variant indice = Scalar(
      db, "SELECT MAX(CODIGO_INDICE) FROM ZELTA_FIN.INDICE WHERE DESCRICAO = :D", {{"D", moeda}});
  if (indice.IsNull()) {
    indice = rtl::Variant(proximo("ZELTA_FIN.INDICE", "CODIGO_INDICE"));
    Exec(db, "INSERT INTO ZELTA_FIN.INDICE (CODIGO_INDICE, DESCRICAO) VALUES (:I, :D)",
         {{"I", indice}, {"D", moeda}});
  }
  std::int64_t ordem = proximo("ZELTA_VEN.ORDEM_VENDA", "ID_ORDEM_VENDA");
  Exec(db,
       "INSERT INTO ZELTA_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, DESCRICAO, CODIGO_MOEDA)"
       " VALUES (:O, :D, :I)",
       {{"O", ordem}, {"D", "OV " + std::to_string(ordem)}, {"I", indice}});
  std::int64_t invoice = proximo("ZELTA_VEN.INVOICE", "ID_INVOICE");
  Exec(db,
       "INSERT INTO ZELTA_VEN.INVOICE (ID_INVOICE, NUMERO_INVOICE, ID_ORDEM_VENDA)"
       " VALUES (:V, :N, :O)",
       {{"V", invoice}, {"N", "INV-" + std::to_string(invoice)}, {"O", ordem}});
  std::int64_t container = proximo("ZELTA_VEN.CONTAINER", "ID_CONTAINER");
  Exec(db,
       "INSERT INTO ZELTA_VEN.CONTAINER (ID_CONTAINER, SEQUENCIAL_PEDIDO, NUMERO_CONTAINER,"
       " VALOR_TAXA_CAMBIO) VALUES (:C, :P, :N, :T)",
       {{"C", container}, {"P", pedido}, {"N", "MRVU" + std::to_string(container)}, {"T", taxa}});
  Exec(db,
       "INSERT INTO ZELTA_VEN.CONTAINER_PRODUTO (ID_CONTAINER_PRODUTO, ID_CONTAINER, ID_INVOICE)"
       " VALUES (:I, :C, :V)",
       {{"I", proximo("ZELTA_VEN.CONTAINER_PRODUTO", "ID_CONTAINER_PRODUTO")},
        {"C", container},
        {"V", invoice}});
}

void CriaNotasMarvexCPDemo(data::TDatabase& db) {
  TNotaDemo n;
  n.Empresa = 8;
  n.Itens = ItensDemo(3);
  n.TipoPessoa = "E";
  n.Uf = "EX";
  n.Cliente = "Marvex Trading Uruguay S.A.";
  TNotaCriada r = CriaNotaDemo(db, n);
  Exec(db, "UPDATE ZELTA_VEN.PEDIDO SET OBSERVACAO_NOTA = :O WHERE SEQUENCIAL_PEDIDO = :P",
       {{"O", std::string("EMBARQUE PELO PORTO DE RIO GRANDE. PAGAMENTO ANTECIPADO CONFORME"
                          " CONTRATO DE CAMBIO.")},
        {"P", r.Pedido}});
  CriaCotacaoDemo(db, r.Pedido, "DOLAR AMERICANO", 5.4321);
}

}  // namespace hostdb
