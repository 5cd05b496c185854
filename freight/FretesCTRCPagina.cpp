#include "freight/FretesCTRCPagina.h"

#include <algorithm>

#include "frame/FretesCTRC.h"
#include "frame/routines/Rotinas.h"
#include "platform/data/DBTables.h"
#include "platform/print/RDprint.h"
#include "platform/rtl/SysUtils.h"

namespace {

using print::TRDprint;
constexpr print::TFonte kNormal = print::normal;
constexpr print::TFonte kComp17 = print::comp17;
constexpr print::TFonte kComp20 = print::comp20;

std::string Campo(data::TDataSet& q, const char* nome) {
  const data::TField* f = q.FieldByName(nome);
  return f->IsNull() ? std::string() : f->AsString();
}
std::string Numero(data::TDataSet& q, const char* nome, const char* mascara) {
  return rtl::Trim(rtl::FormatFloat(mascara, q.FieldByName(nome)->AsFloat()));
}

// The first `n` characters (not bytes) of the text.
std::string Inicio(const std::string& texto, std::size_t n) {
  std::string r;
  std::size_t contados = 0;
  for (std::size_t i = 0; i < texto.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(texto[i]);
    if ((c & 0xC0) != 0x80) {
      if (contados == n) break;
      ++contados;
    }
    r += texto[i];
  }
  return r;
}

std::vector<std::string> Letras(const std::string& texto) {
  std::vector<std::string> r;
  for (std::size_t i = 0; i < texto.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(texto[i]);
    if ((c & 0xC0) != 0x80 || r.empty())
      r.emplace_back(1, texto[i]);
    else
      r.back() += texto[i];
  }
  return r;
}

struct TParte {
  std::string endereco, cidade, uf, cpf, inscricao;
};

TParte Propriedade(TF_Fretes_CTRC& j, const char* id) {
  data::TQuery& p = j.Q_PropriedadeRural();
  p.Close();
  p.ParamByName("Propriedade")->SetValue(j.Q_Fretes().FieldByName(id)->Value());
  p.Open();
  return {Campo(p, "Propriedade"), Campo(p, "Cidade"), Campo(p, "UF"), Campo(p, "CPF"),
          Campo(p, "Inscricao")};
}

bool Rural(data::TDataSet& q, const char* flag) {
  return !q.FieldByName(flag)->IsNull() && q.FieldByName(flag)->AsInteger() == 1;
}

// A line of the page whose fields, in column order, never overprint one another: a field that
// would start on or before the end of the one before it starts one blank after it. The printer
// gives every character, condensed too, a column of the page.
class TLinha {
 public:
  TLinha(TRDprint& rd, int linha) : rd_(rd), linha_(linha) {}
  void Imp(int coluna, const std::string& texto, print::TFonte fonte) {
    if (texto.empty()) return;
    coluna = std::max(coluna, fim_ + 2);
    rd_.ImpF(linha_, coluna, texto, fonte);
    fim_ = coluna + static_cast<int>(Letras(texto).size()) - 1;
  }
  void ImpD(int coluna, const std::string& texto, print::TFonte fonte) {
    if (texto.empty()) return;
    const int largura = static_cast<int>(Letras(texto).size());
    Imp(coluna - largura + 1, texto, fonte);
  }

 private:
  TRDprint& rd_;
  int linha_;
  int fim_ = -1;
};

}  // namespace

std::vector<std::string> BlocoObservacaoFrete(TF_Fretes_CTRC& j) {
  data::TDataSet& q = j.Q_Fretes();
  std::string texto = j.RemoveChar(Campo(q, "OBSERVACAO"));
  for (auto [rotulo, coluna] : {std::pair{" RNTRC ", "NUMERO_RNTRC"},
                                {" SEGURADORA ", "SEGURADORA"},
                                {" APOLICE ", "NUMERO_APOLICE"},
                                {" AVERBACAO ", "AVERBACAO"}})
    if (!rtl::Trim(Campo(q, coluna)).empty()) texto += j.RemoveChar(rotulo + Campo(q, coluna));
  if (!rtl::Trim(Campo(q, "SEGURADORA")).empty()) {
    static const char* const kResponsavel[] = {"REMETENTE",    "EXPEDIDOR",
                                               "RECEBEDOR",    "DESTINATARIO",
                                               "EMITENTE CTE", "TOMADOR DO SERVICO"};
    const data::TField* r = q.FieldByName("RESPONSAVEL_SEGURO");
    if (!r->IsNull() && r->AsInteger() >= 0 && r->AsInteger() <= 5)
      texto += std::string(" RESPONSAVEL SEGURO ") + kResponsavel[r->AsInteger()];
  }
  const std::vector<std::string> letras = Letras(rtl::Trim(TextoEmUmaLinha(texto)));
  std::vector<std::string> linhas;
  std::size_t inicio = 0;
  for (std::size_t largura : {54, 56, 56, 56, 56, 56, 56}) {
    if (inicio >= letras.size()) break;
    std::string l;
    for (std::size_t i = inicio; i < std::min(letras.size(), inicio + largura); ++i) l += letras[i];
    linhas.push_back(l);
    inicio += largura;
  }
  return linhas;
}

void FormataPaginaFreteCTRC(TF_Fretes_CTRC& j) {
  TRDprint& rd = j.RDprint1();
  rd.TamanhoQteLinhas = 48;
  rd.TamanhoQteColunas = 100;
  rd.TamanhoQteLPP = print::Seis;
  rd.FonteTamanhoPadrao = print::S10cpp;
}

void ImprimePaginaFreteCTRC(TF_Fretes_CTRC& j, const std::string& cidadeEmpresa) {
  data::TDataSet& q = j.Q_Fretes();
  TRDprint& rd = j.RDprint1();
  auto imp = [&rd](int linha, int coluna, const std::string& texto, print::TFonte fonte = kNormal) {
    if (!texto.empty()) rd.ImpF(linha, coluna, texto, fonte);
  };
  const std::string numero = rtl::FormatFloat("000000", q.FieldByName("NUMERO_CTRC")->AsFloat());
  imp(3, 77, numero);
  imp(6, 79, Campo(q, "CODIGO_FRETE"));
  imp(7, 57, cidadeEmpresa);
  if (!q.FieldByName("DATA_EMISSAO")->IsNull()) {
    const std::string emissao =
        rtl::FormatDateTime("dd/mm/yyyy", q.FieldByName("DATA_EMISSAO")->AsDateTime());
    imp(7, 74, emissao.substr(0, 2));
    imp(7, 78, emissao.substr(3, 2));
    imp(7, 81, emissao.substr(6, 4));
  }

  TParte remetente{Campo(q, "END_REMETENTE"), Campo(q, "CID_REMETENTE"), Campo(q, "UF_REMETENTE"),
                   Campo(q, "CPF_CNPJ_REMETENTE"), Campo(q, "RG_INSC_REMETENTE")};
  if (Rural(q, "PROPRIEDADE_RURAL_REMETENTE"))
    remetente = Propriedade(j, "ID_PROPRIEDADE_REMETENTE");
  imp(9, 13, Campo(q, "NOME_REMETENTE"));
  imp(10, 13, remetente.endereco);
  imp(11, 13, remetente.cidade);
  imp(11, 65, remetente.uf);
  imp(12, 13, remetente.cpf);
  imp(12, 61, remetente.inscricao);

  TParte destinatario{Campo(q, "END_DESTIN"), Campo(q, "CID_DESTIN"), Campo(q, "UF_DESTIN"),
                      Campo(q, "CPF_CNPJ_DESTINATARIO"), Campo(q, "RG_INSC_DESTINATARIO")};
  if (Rural(q, "PROPRIEDADE_RURAL_DESTINATARIO"))
    destinatario = Propriedade(j, "ID_PROPRIEDADE_DESTINATARIO");
  // The address copied into the bill wins over the entity's and the property's.
  auto proprio = [&q](const char* coluna, const std::string& senao) {
    const std::string v = Campo(q, coluna);
    return v.empty() ? senao : v;
  };
  imp(14, 13, Campo(q, "NOME_DESTINATARIO"));
  imp(15, 13, proprio("ENDERECO_DESTINATARIO", destinatario.endereco));
  imp(16, 13, proprio("CIDADE_DESTINATARIO", destinatario.cidade));
  imp(16, 65, proprio("UF_DESTINATARIO", destinatario.uf));
  imp(17, 13, destinatario.cpf);
  imp(17, 61, destinatario.inscricao);

  imp(19, 8, Inicio(Campo(q, "NOME_CONSIGNATARIO"), 48), kComp17);
  imp(20, 8, Inicio(Campo(q, "ENDERECO_CONSIGNATARIO"), 48), kComp17);
  if (!Campo(q, "CIDADE_CONSIGNATARIO").empty() || !Campo(q, "UF_CONSIGNATARIO").empty())
    imp(21, 8, Inicio(Campo(q, "CIDADE_CONSIGNATARIO") + " - " + Campo(q, "UF_CONSIGNATARIO"), 48),
        kComp17);
  const data::TField* quem = q.FieldByName("QUEMPAGA");
  imp(22, !quem->IsNull() && quem->AsInteger() == 0 ? 15 : 26, "X");
  {
    std::string documentos;
    if (!Campo(q, "CPF_CNPJ_CONSIGNATARIO").empty())
      documentos = "CNPJ:" + Campo(q, "CPF_CNPJ_CONSIGNATARIO");
    if (!Campo(q, "RG_INSC_CONSIGNATARIO").empty())
      documentos += " I.E.:" + Campo(q, "RG_INSC_CONSIGNATARIO");
    TLinha l(rd, 23);
    l.Imp(18, documentos, kComp17);
    l.Imp(77, numero, kNormal);
  }
  {
    TLinha l(rd, 27);
    l.Imp(5, Campo(q, "DESCRICAO_NATUREZA"), kNormal);
    l.Imp(20, Numero(q, "QTDE_VOLUMES", "0"), kNormal);
    l.Imp(29, Campo(q, "ESPECIE"), kNormal);
    l.Imp(47, Numero(q, "PESO_FATURA", "0.00"), kNormal);
    l.Imp(57, Campo(q, "M3_LITROS"), kNormal);
    l.Imp(62, Numero(q, "NOTA_SAIDA_TRANSPORTADA", "000000"), kNormal);
    l.ImpD(83, Numero(q, "TOTAL_FATURA", "0.00"), kNormal);
  }
  {
    TLinha l(rd, 31);
    l.Imp(5, Campo(q, "MARCA_VEICULO"), kNormal);
    l.Imp(25, Campo(q, "PLACA"), kNormal);
    l.ImpD(55, Campo(q, "CIDADE_PLACA"), kNormal);
    l.ImpD(79, Campo(q, "UF_PLACA"), kNormal);
  }
  {
    TLinha l(rd, 35);
    l.Imp(5, Numero(q, "PESO_FRETE", "0.00"), kComp17);
    l.Imp(16, Numero(q, "VALOR_SUBTOTAL", "0.00"), kNormal);
    l.Imp(26, Numero(q, "VALOR_SEC_CAT", "0.00"), kComp17);
    l.Imp(29, Numero(q, "VALOR_DESPESAS", "0.00"), kComp17);
    l.Imp(32, Numero(q, "VALOR_PEDAGIO", "0.00"), kComp17);
    l.Imp(35, Numero(q, "VALOR_OUTROS", "0.00"), kComp17);
    l.Imp(44, Numero(q, "VALOR_TOTAL", "0.00"), kNormal);
    if (q.FieldByName("ALIQUOTA")->AsFloat() > 0) {
      l.Imp(59, Numero(q, "BASE_CALCULO", "0.00"), kNormal);
      l.Imp(68, Numero(q, "ALIQUOTA", "0.0"), kNormal);
      l.Imp(79, Numero(q, "VALOR_ICMS", "0.00"), kNormal);
    }
  }
  imp(38, 6, Campo(q, "CIDADE_COLETA"));
  imp(38, 46, Campo(q, "CIDADE_ENTREGA"));
  const std::vector<std::string> bloco = BlocoObservacaoFrete(j);
  for (std::size_t i = 0; i < bloco.size(); ++i)
    imp(40 + static_cast<int>(i), i == 0 ? 59 : 57, bloco[i], kComp20);
}
