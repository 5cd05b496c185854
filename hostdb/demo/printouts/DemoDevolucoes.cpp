#include "hostdb/demo/printouts/DemoDevolucoes.h"

#include <cstdio>
#include <string>

#include "hostdb/standins/Sql.h"
#include "platform/data/DBTables.h"

namespace hostdb {

namespace {

constexpr int kGrupoIcms = 78;
constexpr double kNatureza = 1202;

std::int64_t Proximo(data::TDatabase& db, const std::string& tabela, const std::string& chave) {
  return Scalar(db, "SELECT NVL(MAX(" + chave + "), 0) + 1 FROM " + tabela).AsInteger();
}

bool Existe(data::TDatabase& db, const std::string& sql, Binds b) {
  return Scalar(db, sql, std::move(b)).AsInteger() > 0;
}

// The ICMS group of the returned products, for order category 1 to the demo's region 1.
void Fundamentos(data::TDatabase& db) {
  if (!Existe(db, "SELECT COUNT(*) FROM ZELTA_VEN.GRUPO_ICMS WHERE SEQUENCIAL_GRUPO_ICMS = :G",
              {{"G", kGrupoIcms}})) {
    Exec(db,
         "INSERT INTO ZELTA_VEN.GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS, CODIGO_GRUPO, DESCRICAO)"
         " VALUES (:G, '78', 'PRODUTOS DEVOLVIDOS')",
         {{"G", kGrupoIcms}});
    Exec(db,
         "INSERT INTO ZELTA_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_ITEM_GRUPO_ICMS, SEQUENCIAL_GRUPO_ICMS,"
         " SEQUENCIAL_CATEGORIA_PEDIDO, DESTINO, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA)"
         " VALUES (:I, :G, 1, 1, '000', 12)",
         {{"I", Proximo(db, "ZELTA_VEN.ITEM_GRUPO_ICMS", "SEQUENCIAL_ITEM_GRUPO_ICMS")},
          {"G", kGrupoIcms}});
  }
  if (!Existe(
          db,
          "SELECT COUNT(*) FROM ZELTA_MAT.NATUREZA_OPERACAO WHERE CODIGO_NATUREZA_OPERACAO = :N",
          {{"N", kNatureza}}))
    Exec(db,
         "INSERT INTO ZELTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, TIPO_NATUREZA, "
         "DESCRICAO,"
         " NOME)"
         " VALUES (:N, 'E', 'DEVOLUCAO DE VENDA DE PRODUCAO DO ESTABELECIMENTO',"
         " 'DEVOLUCAO DE VENDA DE PRODUCAO DO ESTABELECIMENTO')",
         {{"N", kNatureza}});
  if (!Existe(db, "SELECT COUNT(*) FROM ZELTA_VEN.LINHA WHERE SEQUENCIAL_LINHA = :L",
              {{"L", kGrupoIcms}})) {
    Exec(db, "INSERT INTO ZELTA_VEN.LINHA (SEQUENCIAL_LINHA, DESCRICAO) VALUES (:L, 'LINHA VERDE')",
         {{"L", kGrupoIcms}});
    Exec(db, "INSERT INTO ZELTA_MAT.FAMILIA (CODIGO_FAMILIA, DESCRICAO) VALUES (:F, 'DEVOLVIDOS')",
         {{"F", kGrupoIcms}});
    Exec(db,
         "INSERT INTO ZELTA_MAT.GRUPO (CODIGO_FAMILIA, CODIGO_GRUPO, DESCRICAO)"
         " VALUES (:F, 1, 'GERAL')",
         {{"F", kGrupoIcms}});
  }
}

void ProdutoDevolvido(data::TDatabase& db, const TItemDemo& item) {
  if (Existe(db, "SELECT COUNT(*) FROM ZELTA_VEN.PRODUTO WHERE CODIGO_PRODUTO = :C",
             {{"C", item.Codigo}}))
    return;
  const std::int64_t material = 780000 + std::stoll(item.Codigo);
  Exec(db,
       "INSERT INTO ZELTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA,"
       " CODIGO_FAMILIA, CODIGO_GRUPO) VALUES (:M, :D, :U, :F, 1)",
       {{"M", material}, {"D", item.Descricao}, {"U", item.Unidade}, {"F", kGrupoIcms}});
  Exec(db,
       "INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO,"
       " DESCRICAO_FATURAMENTO, CODIGO_UNIDADE_MEDIDA, UNIDADE, TIPO_FRETE, SEQUENCIAL_GRUPO_ICMS,"
       " CLASSIFICACAO_FISCAL, EMBALAGEM, CODIGO_MATERIAL, QUANTIDADE_CAIXA, SEQUENCIAL_LINHA)"
       " VALUES (:S, :C, :D, :D, :U, :U, 'C', :G, '02013', 'CAIXA', :M, 1, :G)",
       {{"S", NextVal(db, "ZELTA_VEN.SQ_PRODUTO")},
        {"C", item.Codigo},
        {"D", item.Descricao},
        {"U", item.Unidade},
        {"G", kGrupoIcms},
        {"M", material}});
}

rtl::Variant Nulo(const std::string& s) {
  return s.empty() ? rtl::Variant() : rtl::Variant(s);
}

}  // namespace

std::vector<TItemDemo> ItensDevolucaoDemo(int n) {
  std::vector<TItemDemo> itens;
  for (int i = 1; i <= n; ++i) {
    char codigo[16], descricao[40];
    std::snprintf(codigo, sizeof codigo, "%d", 7800 + i);
    std::snprintf(descricao, sizeof descricao, "PRODUTO DEVOLVIDO %02d", i);
    TItemDemo item;
    item.Codigo = codigo;
    item.Descricao = descricao;
    itens.push_back(item);
  }
  return itens;
}

std::int64_t CriaPropriedadeAgricolaDemo(data::TDatabase& db, const std::string& nome,
                                         const std::string& endereco) {
  std::int64_t id = Proximo(db, "ZELTA_AGR.PROPRIEDADE_RURAL", "ID_PROPRIEDADE_RURAL");
  Exec(db,
       "INSERT INTO ZELTA_AGR.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, NOME, ENDERECO, CIDADE,"
       " UF, CEP, INSCRICAO_ESTADUAL) VALUES (:I, :N, :E, 'Não-Me-Toque', 'RS', '99470000',"
       " '1230045678')",
       {{"I", id}, {"N", nome}, {"E", endereco}});
  return id;
}

TDevolucaoCriada CriaDevolucaoDemo(data::TDatabase& db, const TDevolucaoDemo& d) {
  Fundamentos(db);
  for (const TItemDemo& i : d.Itens) ProdutoDevolvido(db, i);
  TDevolucaoCriada r;
  std::int64_t cliente = 0;
  for (size_t k = 0; k < d.Referencias.size(); ++k) {
    TNotaDemo n;
    n.Empresa = d.Empresa;
    n.NumeroNota = d.Referencias[k];
    n.Titulos = 1;
    n.ComNotaFiscal = false;
    n.TipoPessoa = d.TipoPessoa;
    n.Uf = d.Uf;
    n.Cliente = d.Cliente;
    n.Documento = d.Documento;
    if (k == 0) n.Itens = d.Itens;
    TNotaCriada c = CriaNotaDemo(db, n);
    r.Notas.push_back(c.Sequencial);
    if (k == 0)
      cliente = Scalar(db,
                       "SELECT CODIGO_CLIENTE FROM ZELTA_MAT.NOTA_SAIDA"
                       " WHERE SEQUENCIAL_NOTA_SAIDA = :S",
                       {{"S", c.Sequencial}})
                    .AsInteger();
  }
  for (std::int64_t nota : r.Notas)
    if (d.PropriedadeAgricola)
      Exec(db,
           "UPDATE ZELTA_MAT.NOTA_SAIDA SET ID_PROPRIEDADE_RURAL = :P"
           " WHERE SEQUENCIAL_NOTA_SAIDA = :S",
           {{"P", d.PropriedadeAgricola}, {"S", nota}});
  if (r.Notas.empty()) {
    // A return of no invoice still has a client of its own.
    TNotaDemo n;
    n.Empresa = d.Empresa;
    n.Titulos = 0;
    n.ComNotaFiscal = false;
    n.TipoPessoa = d.TipoPessoa;
    n.Uf = d.Uf;
    n.Cliente = d.Cliente;
    n.Documento = d.Documento;
    TNotaCriada c = CriaNotaDemo(db, n);
    cliente = Scalar(db,
                     "SELECT CODIGO_CLIENTE FROM ZELTA_MAT.NOTA_SAIDA"
                     " WHERE SEQUENCIAL_NOTA_SAIDA = :S",
                     {{"S", c.Sequencial}})
                  .AsInteger();
  }
  double total = 0, peso = 0;
  for (const TItemDemo& i : d.Itens) {
    total += (i.Unidade == "KG" ? i.Peso : i.Quantidade) * i.Preco;
    peso += i.Peso;
  }
  r.NotaEntrada = Proximo(db, "ZELTA_MAT.NOTA_ENTRADA", "SEQUENCIAL_NOTA_ENTRADA");
  const rtl::TDateTime entrada(45310.0);  // 2024-01-19
  Exec(db,
       "INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA,"
       " CODIGO_CLIENTE, CODIGO_FORNECEDOR, ESPECIE, SERIE, DATA_ENTRADA, DATA_EMISSAO,"
       " TOTAL_PRODUTOS, VALOR_TOTAL, DESCONTOS, FRETE, DESPESAS_ACESSORIAS, ESPECIE_VOLUMES,"
       " SITUACAO, TIPO_FRETE, PESO_BRUTO, PESO_LIQUIDO, OBSERVACOES, ORIGEM)"
       " VALUES (:S, :E, :N, :C, :C, 'NF', '1', :D, :D, :T, :T, 0, 0, 0, 'CAIXAS', :SIT, 'C',"
       " :PB, :PL, :OBS, 'D')",
       {{"S", r.NotaEntrada},
        {"E", d.Empresa},
        {"N", d.NotaEntrada},
        {"C", cliente},
        {"D", entrada},
        {"T", total},
        {"SIT", Nulo(d.SituacaoEntrada)},
        {"PB", peso * 1.05},
        {"PL", peso},
        {"OBS", Nulo(d.Observacoes)}});
  for (int k = 0; k < d.LinhasIcms; ++k)
    Exec(db,
         "INSERT INTO ZELTA_MAT.TRIBUTACAO_ENTRADA (ID_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
         " CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, CODIGO_NATUREZA_OPERACAO, BASE_CALCULO,"
         " ALIQUOTA, IMPOSTO_CREDITADO) VALUES (:I, :S, 1, 3, :N, :B, 12, :V)",
         {{"I", Proximo(db, "ZELTA_MAT.TRIBUTACAO_ENTRADA", "ID_TRIBUTACAO_ENTRADA")},
          {"S", r.NotaEntrada},
          {"N", kNatureza + k},
          {"B", total / d.LinhasIcms},
          {"V", total * 0.12 / d.LinhasIcms}});
  r.Id = Proximo(db, "ZELTA_VEN.DEVOLUCAO_CLIENTE", "ID_DEVOLUCAO_CLIENTE");
  Exec(db,
       "INSERT INTO ZELTA_VEN.DEVOLUCAO_CLIENTE (ID_DEVOLUCAO_CLIENTE, SEQUENCIAL_NOTA_ENTRADA,"
       " CODIGO_CLIENTE, TIPO_FRETE, SITUACAO, OBSERVACAO, TIPO_NOTA)"
       " VALUES (:I, :S, :C, 'C', :SIT, :OBS, :T)",
       {{"I", r.Id},
        {"S", r.NotaEntrada},
        {"C", cliente},
        {"SIT", Nulo(d.Situacao)},
        {"OBS", Nulo(d.Observacao)},
        {"T", Nulo(d.TipoNota)}});
  std::int64_t primeira = 0;
  for (std::int64_t nota : r.Notas) {
    std::int64_t id = Proximo(db, "ZELTA_VEN.DEVOLUCAO_CLIENTE_NOTA", "ID_DEVOLUCAO_CLIENTE_NOTA");
    if (!primeira) primeira = id;
    Exec(db,
         "INSERT INTO ZELTA_VEN.DEVOLUCAO_CLIENTE_NOTA (ID_DEVOLUCAO_CLIENTE_NOTA,"
         " ID_DEVOLUCAO_CLIENTE, SEQUENCIAL_NOTA_SAIDA) VALUES (:I, :D, :N)",
         {{"I", id}, {"D", r.Id}, {"N", nota}});
  }
  if (primeira)
    for (const TItemDemo& i : d.Itens) {
      std::int64_t item =
          Proximo(db, "ZELTA_VEN.DEVOLUCAO_CLIENTE_ITEM", "ID_DEVOLUCAO_CLIENTE_ITEM");
      Exec(db,
           "INSERT INTO ZELTA_VEN.DEVOLUCAO_CLIENTE_ITEM (ID_DEVOLUCAO_CLIENTE_ITEM,"
           " ID_DEVOLUCAO_CLIENTE_NOTA, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, VALOR_UNITARIO)"
           " SELECT :I, :N, MAX(SEQUENCIAL_PRODUTO), :Q, :P, :V FROM ZELTA_VEN.PRODUTO"
           " WHERE CODIGO_PRODUTO = :C",
           {{"I", item},
            {"N", primeira},
            {"Q", i.Quantidade},
            {"P", i.Peso},
            {"V", i.Preco},
            {"C", i.Codigo}});
      if (!d.Lotes) continue;
      std::int64_t conta = NextVal(db, "ZELTA_VEN.SQ_CONTA_CORRENTE_PRODUTO");
      Exec(
          db,
          "INSERT INTO ZELTA_VEN.CONTA_CORRENTE_PRODUTO (SEQUENCIAL_CONTA_CORRENTE, CODIGO_EMPRESA,"
          " SEQUENCIAL_PRODUTO, DATA, QUANTIDADE, PESO)"
          " SELECT :S, :E, MAX(SEQUENCIAL_PRODUTO), :D, :Q, :P FROM ZELTA_VEN.PRODUTO"
          " WHERE CODIGO_PRODUTO = :C",
          {{"S", conta},
           {"E", d.Empresa},
           {"D", entrada},
           {"Q", i.Quantidade},
           {"P", i.Peso},
           {"C", i.Codigo}});
      Exec(db,
           "INSERT INTO ZELTA_VEN.DEVOLUCAO_CLIENTE_ITEM_LOTE (ID_DEVOLUCAO_CLIENTE_ITEM_LOTE,"
           " ID_DEVOLUCAO_CLIENTE_ITEM, SEQUENCIAL_CONTA_CORRENTE, NUMERO_LOTE)"
           " VALUES (:I, :T, :S, :L)",
           {{"I", Proximo(db, "ZELTA_VEN.DEVOLUCAO_CLIENTE_ITEM_LOTE",
                          "ID_DEVOLUCAO_CLIENTE_ITEM_LOTE")},
            {"T", item},
            {"S", conta},
            {"L", "L" + std::to_string(item)}});
    }
  if (!r.Notas.empty())
    for (const TDescontoDemo& ds : d.Descontos)
      Exec(db,
           "INSERT INTO ZELTA_MAT.NOTA_SAIDA_DESCONTO (ID_NOTA_SAIDA_DESCONTO,"
           " SEQUENCIAL_NOTA_SAIDA, TIPO, PERCENTUAL, VALOR) VALUES (:I, :N, :T, :P, :V)",
           {{"I", Proximo(db, "ZELTA_MAT.NOTA_SAIDA_DESCONTO", "ID_NOTA_SAIDA_DESCONTO")},
            {"N", r.Notas.front()},
            {"T", ds.Tipo},
            {"P", ds.Percentual},
            {"V", ds.Valor}});
  return r;
}

std::vector<TDevolucaoCriada> CriaDevolucoesDemo(data::TDatabase& db) {
  std::vector<TDevolucaoCriada> r;
  TDevolucaoDemo caldrum;
  caldrum.Empresa = 4;
  caldrum.NotaEntrada = 4101;
  caldrum.Itens = ItensDevolucaoDemo(3);
  caldrum.Referencias = {7801};
  caldrum.Descontos = {{"PR", 2, 1.2}, {"CO", 1.5, 0}};
  caldrum.Observacoes = "MERCADORIA DEVOLVIDA POR AVARIA NO TRANSPORTE";
  r.push_back(CriaDevolucaoDemo(db, caldrum));
  TDevolucaoDemo ombrel;
  ombrel.Empresa = 5;
  ombrel.NotaEntrada = 5101;
  ombrel.Itens = ItensDevolucaoDemo(2);
  ombrel.Referencias = {7811, 7812};
  r.push_back(CriaDevolucaoDemo(db, ombrel));
  TDevolucaoDemo corvane;
  corvane.Empresa = 7;
  corvane.NotaEntrada = 7101;
  corvane.Itens = ItensDevolucaoDemo(5);
  corvane.Referencias = {7821};
  corvane.Observacao = "DEVOLUCAO PARCIAL: PRODUTO FORA DA TEMPERATURA NA ENTREGA";
  corvane.Observacoes = corvane.Observacao;
  r.push_back(CriaDevolucaoDemo(db, corvane));
  TDevolucaoDemo longa;
  longa.Empresa = 7;
  longa.NotaEntrada = 7102;
  longa.Itens = ItensDevolucaoDemo(12);
  longa.Referencias = {7822};
  r.push_back(CriaDevolucaoDemo(db, longa));
  return r;
}

}  // namespace hostdb
