#include "hostdb/demo/printouts/DemoNotasAvulsas.h"

#include <cstdio>

#include "hostdb/demo/printouts/DemoCertificados.h"
#include "hostdb/demo/printouts/DemoNotasServico.h"
#include "hostdb/standins/Sql.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/Rounding.h"

namespace hostdb {

namespace {

std::int64_t Classificacao(data::TDatabase& db) {
  rtl::Variant v = Scalar(db,
                          "SELECT MAX(ID_CLASSIFICACAO_FISCAL) FROM ZELTA_FIS.CLASSIFICACAO_FISCAL"
                          " WHERE CODIGO_CLASSIFICACAO = '01' AND CODIGO_NCM = '02013000'");
  if (!v.IsNull()) return v.AsInteger();
  std::int64_t id =
      Scalar(db, "SELECT NVL(MAX(ID_CLASSIFICACAO_FISCAL), 0) + 1 FROM ZELTA_FIS.CLASSIFICACAO_FISCAL")
          .AsInteger();
  Exec(db,
       "INSERT INTO ZELTA_FIS.CLASSIFICACAO_FISCAL (ID_CLASSIFICACAO_FISCAL, CODIGO_CLASSIFICACAO,"
       " CODIGO_NCM) VALUES (:I, '01', '02013000')",
       {{"I", id}});
  return id;
}

void ProdutoAvulso(data::TDatabase& db, const TItemAvulsoDemo& item) {
  if (Scalar(db, "SELECT COUNT(*) FROM ZELTA_VEN.PRODUTO WHERE CODIGO_PRODUTO = :C",
             {{"C", item.Codigo}})
          .AsInteger() > 0)
    return;
  Exec(db,
       "INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO,"
       " DESCRICAO_FATURAMENTO, CODIGO_UNIDADE_MEDIDA, UNIDADE, NCM, ID_CLASSIFICACAO_FISCAL)"
       " VALUES (ZELTA_VEN.SQ_PRODUTO.NEXTVAL, :C, :D, :D, :U, :U, '02013000', :CF)",
       {{"C", item.Codigo},
        {"D", item.Descricao.substr(0, 60)},
        {"U", item.Unidade},
        {"CF", Classificacao(db)}});
}

}  // namespace

std::vector<TItemAvulsoDemo> ItensAvulsosDemo(int n) {
  std::vector<TItemAvulsoDemo> itens;
  for (int i = 1; i <= n; ++i) {
    char codigo[16], descricao[40];
    std::snprintf(codigo, sizeof codigo, "%d", 9100 + i);
    std::snprintf(descricao, sizeof descricao, "PRODUTO AVULSO %02d", i);
    TItemAvulsoDemo item;
    item.Codigo = codigo;
    item.Descricao = descricao;
    itens.push_back(item);
  }
  return itens;
}

std::int64_t CriaPropriedadeRuralDemo(data::TDatabase& db, const std::string& nome,
                                      const std::string& inscricao) {
  if (Scalar(db, "SELECT COUNT(*) FROM ZELTA_FIN.CIDADE WHERE ID_CIDADE = 9431").AsInteger() == 0)
    Exec(db,
         "INSERT INTO ZELTA_FIN.CIDADE (ID_CIDADE, CODIGO, DESCRICAO, UF)"
         " VALUES (9431, 4313409, 'Nova Bréscia', 'RS')");
  if (Scalar(db, "SELECT COUNT(*) FROM ZELTA_FIN.CEP WHERE CEP = '95950000'").AsInteger() == 0)
    Exec(db,
         "INSERT INTO ZELTA_FIN.CEP (CEP, LOGRADOURO, CODIGO_CIDADE)"
         " VALUES ('95950000', 'Linha Harmonia', 9431)");
  std::int64_t id = NextVal(db, "ZELTA_PEC.SQ_PROPRIEDADE_RURAL");
  Exec(db,
       "INSERT INTO ZELTA_COOP.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, NOME, ENDERECO, NUMERO, CEP,"
       " INSCRICAO_PRODUTOR) VALUES (:I, :N, 'Linha Harmonia', 'km 7', '95950000', :INSC)",
       {{"I", id}, {"N", nome}, {"INSC", inscricao}});
  return id;
}

TNotaCriada CriaNotaAvulsaDemo(data::TDatabase& db, const TNotaAvulsaDemo& n) {
  TNotaDemo base;
  base.Empresa = n.Empresa;
  base.Situacao = n.Situacao;
  base.NumeroNota = 0;  // numbered below, in the manual forms' series
  base.Titulos = n.Titulos;
  base.Frete = n.Frete;
  base.ObservacaoCorpo = n.ObservacaoCorpo;
  base.TipoPessoa = n.TipoPessoa;
  base.Uf = n.Uf;
  base.Cliente = n.Cliente;
  base.Documento = n.Documento;
  base.ComNotaFiscal = false;
  TNotaCriada r = CriaNotaDemo(db, base);
  double total = 0;
  for (const auto& i : n.Itens) {
    ProdutoAvulso(db, i);
    double valor = i.Peso * i.Preco;
    total += valor;
    Exec(db,
         "INSERT INTO ZELTA_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO,"
         " SEQUENCIAL_NOTA_SAIDA, CODIGO_PRODUTO, DESCRICAO, QUANTIDADE, PESO, VALOR_UNITARIO,"
         " VALOR_TOTAL, CODIGO_UNIDADE_MEDIDA, CODIGO_SITUACAO_TRIBUTARIA, ICMS, IPI, IPI_VALOR)"
         " VALUES (ZELTA_MAT.SQ_ITEM_NOTA_SERVICO.NEXTVAL, :S, :C, :D, :Q, :P, :PRECO, :T, :U,"
         " '000', :ICMS, :IPI, :IPIV)",
         {{"S", r.Sequencial},
          {"C", i.Codigo},
          {"D", i.Descricao},
          {"Q", i.Quantidade},
          {"P", i.Peso},
          {"PRECO", i.Preco},
          {"T", valor},
          {"U", i.Unidade},
          {"ICMS", i.Icms},
          {"IPI", i.Ipi},
          {"IPIV", valor * i.Ipi / 100}});
  }
  Exec(db,
       "UPDATE ZELTA_MAT.NOTA_SAIDA SET ORIGEM = :O, TIPO_FRETE = :TF, TOTAL_PRODUTOS = :T,"
       " NOTA_SAIDA = :NOTA, SERIE = :SERIE,"
       " VALOR_TOTAL = :TT, OBSERVACOES_ADICIONAIS = :OA, ID_PROPRIEDADE_RURAL = :PR,"
       " ALIQUOTA_FRETE = :AF, PLACA_VEICULO = 'IXT4B21', SEQUENCIAL_ROMANEIO = NULL"
       " WHERE SEQUENCIAL_NOTA_SAIDA = :S",
       {{"O", n.Origem},
        {"NOTA", n.Numero},
        {"SERIE", n.Serie},
        {"TF", n.TipoFrete},
        {"T", total},
        {"TT", total + (n.TipoFrete == "C" ? 0.0 : n.Frete)},
        {"OA", n.ObservacaoAdicional.empty() ? rtl::Variant() : rtl::Variant(n.ObservacaoAdicional)},
        {"PR", n.Propriedade ? rtl::Variant(n.Propriedade) : rtl::Variant()},
        {"AF", n.AliquotaFrete},
        {"S", r.Sequencial}});
  Exec(db,
       "UPDATE ZELTA_FIS.TRIBUTACAO_SAIDA SET BASE_CALCULO = :B, IMPOSTO_DEBITADO = :I"
       " WHERE SEQUENCIAL_NOTA_SAIDA = :S",
       {{"B", total}, {"I", total * 0.12}, {"S", r.Sequencial}});
  // The titles carry the typed number until the invoice is printed.
  int t = 0;
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT T.SEQUENCIAL_TITULO_RECEBER FROM ZELTA_FIN.TITULO_RECEBER T,"
      " ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER R"
      " WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"
      " AND R.SEQUENCIAL_NOTA_SAIDA = :S ORDER BY T.DATA_VENCIMENTO");
  q.ParamByName("S")->SetValue(rtl::Variant(r.Sequencial));
  q.Open();
  std::vector<std::int64_t> titulos;
  for (q.First(); !q.Eof(); q.Next()) titulos.push_back(q.Fields()[0]->AsInteger());
  q.Close();
  // The instalments share the invoice's total, freight included where the client pays it; the
  // last takes what the split leaves.
  const double aReceber = rtl::RoundDecimal(total + (n.TipoFrete == "C" ? 0.0 : n.Frete), 2);
  double lancado = 0;
  for (std::int64_t titulo : titulos) {
    ++t;
    std::string numero = t == 1 && !n.NumeroTitulo.empty()
                             ? n.NumeroTitulo
                             : std::to_string(n.Numero) + "-" + std::to_string(t);
    const double parcela =
        t == static_cast<int>(titulos.size())
            ? rtl::RoundDecimal(aReceber - lancado, 2)
            : rtl::RoundDecimal(aReceber / static_cast<double>(titulos.size()), 2);
    lancado += parcela;
    Exec(db,
         "UPDATE ZELTA_FIN.TITULO_RECEBER SET NUMERO_TITULO = :N, VALOR = :V"
         " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
         {{"N", numero}, {"V", parcela}, {"T", titulo}});
  }
  return r;
}

namespace {

constexpr const char* kDescricaoLonga =
    "CORTE BOVINO RESFRIADO EMBALADO A VACUO EM CAIXAS DE PAPELAO DE VINTE QUILOS, "
    "PRODUTO INSPECIONADO, MANTER REFRIGERADO ENTRE ZERO E QUATRO GRAUS CELSIUS ATE "
    "O CONSUMO FINAL, LOTE E VALIDADE NA ETIQUETA DE CADA CAIXA";

}  // namespace

void CriaNotasAvulsasDemo(data::TDatabase& db) {
  CriaEmpresaDemo(db, 60, "Varnel Comércio de Alimentos Ltda", "FRIG", 4566);
  std::int64_t propriedade = CriaPropriedadeRuralDemo(db, "Granja Harmonia", "0960123456");
  struct {
    int empresa;
    std::int64_t numero;
    int itens;
  } const notas[] = {{1, 1401, 3}, {4, 7901, 4}, {5, 8901, 2},
                     {6, 1901, 3}, {7, 401, 5},  {60, 4560, 3}};
  for (const auto& d : notas) {
    TNotaAvulsaDemo n;
    n.Empresa = d.empresa;
    n.Numero = d.numero;
    n.Itens = ItensAvulsosDemo(d.itens);
    n.Itens.front().Descricao = kDescricaoLonga;
    n.Titulos = 2;
    n.ObservacaoCorpo = "Mercadoria entregue na plataforma do cliente.";
    n.ObservacaoAdicional = "Pedido do cliente 4471. Pagamento em carteira.";
    if (d.empresa == 7) {
      n.TipoFrete = "F";
      n.Frete = 150;
    }
    if (d.empresa == 1) {
      n.Frete = 80;
      n.Propriedade = propriedade;
      n.TipoPessoa = "F";
      n.Documento = "12345678909";
      n.Cliente = "João Batista Schneider";
    }
    CriaNotaAvulsaDemo(db, n);
  }
}

void CriaNotasAvulsasEmpresa2Demo(data::TDatabase& db) {
  CriaEmpresaDemo(db, 2, "Corvane Alimentos S.A. - Unidade Harmonia", "FRIG", 2200, "3456");
  TNotaAvulsaDemo n;
  n.Empresa = 2;
  n.Numero = 2150;
  n.Itens = ItensAvulsosDemo(3);
  n.Itens.front().Descricao = kDescricaoLonga;
  n.Titulos = 2;
  n.ObservacaoAdicional = "Pedido do cliente 4472. Entrega na segunda-feira.";
  CriaNotaAvulsaDemo(db, n);
  CriaNotasCertificadoDemo(db);
  CriaNotasAvulsasEmpresa3Demo(db);
}

void ObservacaoProdutoDemo(data::TDatabase& db, const std::string& produto,
                           const std::string& observacao, bool lote) {
  rtl::Variant material;
  if (lote) {
    std::int64_t m =
        Scalar(db, "SELECT NVL(MAX(CODIGO_MATERIAL), 0) + 1 FROM ZELTA_MAT.MATERIAL").AsInteger();
    Exec(db,
         "INSERT INTO ZELTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA,"
         " UTILIZA_LOTE_VALIDADE) VALUES (:M, 'DEFENSIVO AGRICOLA', 'UN', 'S')",
         {{"M", m}});
    material = rtl::Variant(m);
  }
  Exec(db,
       "UPDATE ZELTA_VEN.PRODUTO SET OBSERVACAO = :O, CODIGO_MATERIAL = :M"
       " WHERE CODIGO_PRODUTO = :C",
       {{"O", observacao.empty() ? rtl::Variant() : rtl::Variant(observacao)},
        {"M", material},
        {"C", produto}});
}

void RetencaoDemo(data::TDatabase& db, std::int64_t sequencialNota, int tipoImposto,
                  const std::string& descricao, double aliquota, double valor) {
  if (!Scalar(db, "SELECT COUNT(*) FROM ZELTA_FIS.TIPO_IMPOSTO WHERE CODIGO_TIPO_IMPOSTO = :T",
              {{"T", tipoImposto}})
           .AsInteger())
    Exec(db, "INSERT INTO ZELTA_FIS.TIPO_IMPOSTO (CODIGO_TIPO_IMPOSTO, DESCRICAO) VALUES (:T, :D)",
         {{"T", tipoImposto}, {"D", descricao}});
  Exec(db,
       "INSERT INTO ZELTA_FIS.TRIBUTACAO_SAIDA (ID_TRIBUTACAO_SAIDA, SEQUENCIAL_NOTA_SAIDA,"
       " CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO)"
       " VALUES (ZELTA_FIS.SQ_TRIBUTACAO_SAIDA.NEXTVAL, :S, :T, 1, :B, :A, :V)",
       {{"S", sequencialNota},
        {"T", tipoImposto},
        {"B", aliquota ? valor * 100 / aliquota : 0.0},
        {"A", aliquota},
        {"V", valor}});
}

}  // namespace hostdb
