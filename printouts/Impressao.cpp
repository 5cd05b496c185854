#include "printouts/Impressao.h"

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <mutex>
#include <optional>
#include <set>
#include <utility>

#include "frame/JanelasHost.h"
#include "frame/routines/Mensagens.h"
#include "frame/routines/Rotinas.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/data/DBTables.h"
#include "platform/data/Session.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "printouts/ConsultasNotaAvulsa.h"
#include "printouts/ConsultasNotaFaturada.h"
#include "printouts/NotaAvulsa.h"
#include "printouts/NotaFaturada.h"

namespace impressao {

namespace {

std::string Maiusculas(const std::string& s) {
  return rtl::UpperCase(s);
}

std::mutex& GuardaGancho() {
  static std::mutex m;
  return m;
}

std::function<void(long long, double)>& GanchoNumero() {
  static std::function<void(long long, double)> g;
  return g;
}

void AvisaNumeroTomado(long long empresa, double numero) {
  std::function<void(long long, double)> g;
  {
    std::lock_guard<std::mutex> lock(GuardaGancho());
    g = GanchoNumero();
  }
  if (g) g(empresa, numero);
}

std::function<void(const TColocacao&)>& GanchoColocacao() {
  static std::function<void(const TColocacao&)> g;
  return g;
}

}  // namespace

std::function<void(const TColocacao&)> SetGanchoColocacao(
    std::function<void(const TColocacao&)> gancho) {
  std::lock_guard<std::mutex> lock(GuardaGancho());
  return std::exchange(GanchoColocacao(), std::move(gancho));
}

std::function<void(long long, double)> SetGanchoNumeroTomado(
    std::function<void(long long, double)> gancho) {
  std::lock_guard<std::mutex> lock(GuardaGancho());
  return std::exchange(GanchoNumero(), std::move(gancho));
}

// ------------------------------------------------------------------ TRegistro

void TRegistro::Le(const data::TDataSet& ds) {
  valores_.clear();
  for (int i = 0; i < ds.FieldCount(); ++i) {
    const data::TField* f = ds.Fields()[i];
    valores_[Maiusculas(f->FieldName())] = f->Value();
  }
}

const rtl::Variant& TRegistro::Valor(const std::string& coluna) const {
  static const rtl::Variant nulo;
  auto it = valores_.find(Maiusculas(coluna));
  return it == valores_.end() ? nulo : it->second;
}

std::string TRegistro::Texto(const std::string& coluna) const {
  const rtl::Variant& v = Valor(coluna);
  return v.IsNull() ? std::string() : v.AsString();
}

double TRegistro::Numero(const std::string& coluna) const {
  const rtl::Variant& v = Valor(coluna);
  if (v.IsNull()) return 0;
  try {
    return v.AsFloat();
  } catch (const rtl::Exception&) {
    return 0;
  }
}

bool TRegistro::Nulo(const std::string& coluna) const {
  const rtl::Variant& v = Valor(coluna);
  return v.IsNull() || (v.Type() == rtl::VarType::Text && v.AsString().empty());
}

void TRegistro::Define(const std::string& coluna, const rtl::Variant& valor) {
  valores_[Maiusculas(coluna)] = valor;
}

// ------------------------------------------------------------------- routines

std::string AlinhaDireita(const std::string& texto, int largura) {
  int n = rtl::Length(texto);
  return n >= largura ? texto : std::string(static_cast<size_t>(largura - n), ' ') + texto;
}

std::string Trecho(const std::string& texto, int de, int n) {
  if (n <= 0 || de > rtl::Length(texto)) return std::string();
  return rtl::Copy(texto, de, n);
}

std::string CortaDocumento(const std::string& d, const std::string& tipoPessoa) {
  if (tipoPessoa == "J")
    return Trecho(d, 1, 2) + "." + Trecho(d, 3, 3) + "." + Trecho(d, 6, 3) + "/" + Trecho(d, 9, 4) +
           "-" + Trecho(d, 13, 2);
  return Trecho(d, 1, 3) + "." + Trecho(d, 4, 3) + "." + Trecho(d, 7, 3) + "-" + Trecho(d, 10, 2);
}

std::string Cfop(const std::string& codigo) {
  std::string c = rtl::Trim(codigo);
  return Trecho(c, 1, 1) + "." + Trecho(c, 2, 15);
}

std::string TextoInteiro(double numero) {
  return std::to_string(std::llround(numero));
}

std::string SeisDigitos(double numero) {
  std::string t = TextoInteiro(numero);
  if (t.size() > 6) return t.substr(t.size() - 6);
  return rtl::FormatFloat("000000", numero);
}

std::string TituloRenumerado(double numero, const std::string& antigo) {
  size_t traco = antigo.find('-');
  return TextoInteiro(numero) + (traco == std::string::npos ? std::string() : antigo.substr(traco));
}

std::vector<std::string> Pecas(const std::string& texto, int largura, int maximo) {
  std::vector<std::string> pecas;
  int n = rtl::Length(texto);
  for (int de = 1; de <= n && (maximo == 0 || static_cast<int>(pecas.size()) < maximo);
       de += largura)
    pecas.push_back(rtl::Copy(texto, de, largura));
  return pecas;
}

int TipoFaturamento(const std::string& especie, const std::string& categoria) {
  if (especie == "NS" && categoria == "99") return 4;
  if (especie == "NA" && categoria == "150") return 5;
  return 3;
}

bool SuframaValido(const TRegistro& cab) {
  if (cab.Numero("VALIDA_SUFRAMA") == 0 || cab.Nulo("SUFRAMA")) return false;
  if (cab.Nulo("DATA_EMISSAO") || cab.Nulo("DATA_VALIDADE_SUFRAMA")) return false;
  return std::floor(cab.Valor("DATA_EMISSAO").AsDateTime().Value) <=
         std::floor(cab.Valor("DATA_VALIDADE_SUFRAMA").AsDateTime().Value);
}

std::string TextoInstalacao(const std::string& nome) {
  const char* v = std::getenv(("ZELTA_" + nome).c_str());
  return v ? std::string(v) : std::string();
}

std::string Escalar(TContexto& ctx, const std::string& sql, const std::string& parametro,
                    const rtl::Variant& valor) {
  data::TQuery q(ctx.Db);
  q.SetSQLText(sql);
  if (!parametro.empty()) q.ParamByName(parametro)->SetValue(valor);
  q.Open();
  if (q.Eof() || q.Fields()[0]->IsNull()) return std::string();
  return q.Fields()[0]->AsString();
}

std::vector<TRegistro> Linhas(TContexto& ctx, const std::string& sql, const std::string& parametro,
                              const rtl::Variant& valor) {
  data::TQuery q(ctx.Db);
  q.SetSQLText(sql);
  if (!parametro.empty()) q.ParamByName(parametro)->SetValue(valor);
  q.Open();
  std::vector<TRegistro> rows;
  for (q.First(); !q.Eof(); q.Next()) rows.emplace_back().Le(q);
  return rows;
}

// ------------------------------------------------------------------ TContexto

std::string TContexto::Valor(const std::string& nome) const {
  auto it = Valores.find(nome);
  return it == Valores.end() ? std::string() : it->second;
}

void TContexto::Imp(int linha, int coluna, const std::string& texto, TFonte fonte) {
  // Blanks that align a text are not printed over what the line already
  // holds: a right-aligned amount never erases the end of its neighbour, and
  // they take the paper of the text's own pitch.
  const auto [de, ate] = Rd->ImpAlinhado(linha, coluna, texto, fonte);
  if (de == ate) return;
  std::function<void(const TColocacao&)> g;
  {
    std::lock_guard<std::mutex> lock(GuardaGancho());
    g = GanchoColocacao();
  }
  if (!g) return;
  const size_t primeiro = texto.find_first_not_of(' ');
  const std::string t = texto.substr(primeiro, texto.find_last_not_of(' ') - primeiro + 1);
  // The columns of the page's default pitch the text touches on paper.
  const int pontos =
      print::kPontosPorPolegada / print::CaracteresPorPolegada(Rd->FonteTamanhoPadrao);
  g({Layout ? Layout->Nome : "", Rd->PaginaAtual(), linha, de / pontos + 1,
     (ate + pontos - 1) / pontos, t});
}

namespace {

rtl::Variant Escalar(data::TDatabase& db, const std::string& sql) {
  data::TQuery q(&db);
  q.SetSQLText(sql);
  q.Open();
  return q.Eof() ? rtl::Variant() : q.Fields()[0]->Value();
}

// --------------------------------------------------------------- placements

rtl::Variant Origem(const TContexto& ctx, const TRegistro* item, TOrigem de, const char* nome) {
  switch (de) {
    case TOrigem::Cabecalho:
      return ctx.Cabecalho.Valor(nome);
    case TOrigem::Item:
      return item ? item->Valor(nome) : rtl::Variant();
    case TOrigem::Literal:
      return rtl::Variant(std::string(nome));
    case TOrigem::Valor:
      return rtl::Variant(ctx.Valor(nome));
  }
  return rtl::Variant();
}

double ComoNumero(const rtl::Variant& v) {
  if (v.IsNull()) return 0;
  try {
    return v.AsFloat();
  } catch (const rtl::Exception&) {
    return 0;
  }
}

bool Atende(const TContexto& ctx, const TRegistro* item, const TCampo& c) {
  if (c.Condicao == TCondicao::Sempre) return true;
  const char* nome = c.CondicaoNome ? c.CondicaoNome : c.Nome;
  rtl::Variant v = Origem(ctx, item, c.CondicaoDe, nome);
  std::string texto = v.IsNull() ? std::string() : v.AsString();
  switch (c.Condicao) {
    case TCondicao::Sempre:
      return true;
    case TCondicao::NaoNulo:
      return !texto.empty();
    case TCondicao::Nulo:
      return texto.empty();
    case TCondicao::NaoZero:
      return ComoNumero(v) != 0;
    case TCondicao::Positivo:
      return ComoNumero(v) > 0;
    case TCondicao::Igual:
      return texto == c.Referencia;
    case TCondicao::Diferente:
      return texto != c.Referencia;
    case TCondicao::Verdade:
      return texto == "S";
    case TCondicao::Falso:
      return texto != "S";
  }
  return true;
}

// The field's text as it goes on the page, or nothing when its condition fails.
std::optional<std::string> TextoCampo(const TContexto& ctx, const TRegistro* item,
                                      const TCampo& c) {
  if (!Atende(ctx, item, c)) return std::nullopt;
  rtl::Variant v = Origem(ctx, item, c.De, c.Nome);
  std::string t;
  if (c.Mascara)
    t = rtl::FormatFloat(c.Mascara, ComoNumero(v));
  else
    t = v.IsNull() ? std::string() : v.AsString();
  if (c.Corte > 0) t = Trecho(t, c.Inicio > 0 ? c.Inicio : 1, c.Corte);
  switch (c.Ajuste) {
    case TAjuste::Nenhum:
      break;
    case TAjuste::Direita:
      t = AlinhaDireita(t, c.Largura);
      break;
    case TAjuste::PreencheEsquerda:
      t = PreencheEsquerda(t, c.Largura);
      break;
    case TAjuste::PreencheDireita:
      t = PreencheDireita(t, c.Largura);
      break;
  }
  return t;
}

void Coloca(TContexto& ctx, const TRegistro* item, const TCampo& c, int linhaCorrente) {
  auto t = TextoCampo(ctx, item, c);
  if (!t) return;
  ctx.Imp(c.Linha == 0 ? linhaCorrente : c.Linha, c.Coluna, *t, c.Fonte);
}

void ColocaTodos(TContexto& ctx, const TRegistro* item, std::span<const TCampo> campos,
                 int linhaCorrente) {
  for (const TCampo& c : campos) Coloca(ctx, item, c, linhaCorrente);
}

// ------------------------------------------------------------- the item area

struct TTextoLinha {
  int Coluna;
  std::string Texto;
  TFonte Fonte;
  int Desloca = 0;  // lines below the row's first
};

// One line (or a few, for a tall row) of the item area.
struct TLinhaCorpo {
  std::vector<TTextoLinha> Textos;
  int Peso = 1;
  int Altura = 1;
  double Valor = 0;
  bool Branco = false;
};

void Textos(const TContexto& ctx, const TRegistro& item, std::span<const TCampo> campos,
            TLinhaCorpo& l) {
  for (const TCampo& c : campos)
    if (auto t = TextoCampo(ctx, &item, c)) l.Textos.push_back({c.Coluna, *t, c.Fonte});
}

bool EhProduto(const TRegrasItens& r, const TRegistro& item) {
  if (!r.ColunaProduto) return true;
  if (r.ProdutoNaoZero) return item.Numero(r.ColunaProduto) != 0;
  return !item.Nulo(r.ColunaProduto);
}

// Splits an observation at carriage returns, line feeds dropped.
std::vector<std::string> PecasObservacao(std::string texto, bool semAcentos) {
  if (semAcentos) texto = RemoveAcentos(texto);
  texto = SubstituiTexto(texto, "\n", "");
  std::vector<std::string> pecas;
  size_t de = 0;
  for (;;) {
    size_t cr = texto.find('\r', de);
    if (cr == std::string::npos) {
      pecas.push_back(texto.substr(de));
      break;
    }
    pecas.push_back(texto.substr(de, cr - de));
    de = cr + 1;
  }
  return pecas;
}

std::vector<TLinhaCorpo> LinhasDosItens(const TContexto& ctx, const TLayout& lay) {
  const TRegrasItens& r = lay.RegrasItens;
  std::vector<TLinhaCorpo> linhas;
  for (const TRegistro& item : ctx.Itens) {
    if (EhProduto(r, item)) {
      TLinhaCorpo l;
      Textos(ctx, item, r.Produto, l);
      l.Valor = r.ColunaValor ? item.Numero(r.ColunaValor) : 0;
      if (r.ObsProduto && !item.Nulo(r.ObsProduto)) {
        std::string obs = item.Texto(r.ObsProduto);
        bool longa = rtl::Length(obs) > r.ObsProdutoCorte;
        l.Textos.push_back({r.ObsProdutoColuna, longa ? Trecho(obs, 1, r.ObsProdutoCorte) : obs,
                            r.ObsProdutoFonte, 1});
        if (longa)
          l.Textos.push_back({r.ObsProdutoColuna,
                              Trecho(obs, r.ObsProdutoCorte + 1, r.ObsProdutoResto),
                              r.ObsProdutoFonte, 2});
        l.Altura = l.Peso = longa ? 3 : 2;
      }
      if (r.ColunaPecas) {
        std::string texto = TextoEmUmaLinha(RemoveAcentos(item.Texto(r.ColunaPecas)));
        auto pecas = Pecas(texto, r.PecaLargura, r.PecasMax);
        if (pecas.empty()) pecas.push_back("");
        for (size_t k = 0; k < pecas.size(); ++k) {
          TLinhaCorpo& alvo = k == 0 ? l : linhas.emplace_back();
          if (k > 0) alvo.Valor = 0;
          alvo.Textos.push_back({r.PecaColuna, PreencheDireita(pecas[k], r.PecaLargura), 0});
          if (k == 0) linhas.push_back(l);
        }
        Textos(ctx, item, r.ProdutoFim, linhas.back());
      } else {
        linhas.push_back(l);
      }
      continue;
    }
    if (!r.ColunaObservacao || item.Nulo(r.ColunaObservacao)) {
      TLinhaCorpo l;
      Textos(ctx, item, r.Texto, l);
      l.Peso = r.PesoTexto;
      l.Altura = r.AlturaTexto;
      l.Valor = r.ColunaValor && r.SomaTexto ? item.Numero(r.ColunaValor) : 0;
      linhas.push_back(l);
      continue;
    }
    double valor = r.ColunaValor && r.SomaObservacao ? item.Numero(r.ColunaValor) : 0;
    if (r.ObservacaoUmaLinha) {
      TLinhaCorpo l;
      l.Textos.push_back({r.ColunaObs, TextoEmUmaLinha(item.Texto(r.ColunaObservacao)), r.FonteObs,
                          r.LinhaObservacao});
      l.Peso = r.PesoObservacao;
      l.Altura = r.AlturaObservacao;
      l.Valor = valor;
      Textos(ctx, item, r.ObservacaoFim, l);
      linhas.push_back(l);
      continue;
    }
    auto pecas = PecasObservacao(item.Texto(r.ColunaObservacao), r.ObsSemAcentos);
    for (size_t k = 0; k < pecas.size(); ++k) {
      TLinhaCorpo& l = linhas.emplace_back();
      l.Textos.push_back({r.ColunaObs, pecas[k], r.FonteObs});
      if (k == 0) l.Valor = valor;
    }
    Textos(ctx, item, r.ObservacaoFim, linhas.back());
  }
  return linhas;
}

int Contagem(const std::vector<TLinhaCorpo>& linhas) {
  int n = 0;
  for (const auto& l : linhas) n += l.Branco ? 0 : l.Peso;
  return n;
}

// The observation rows of Q_Observacao: the window's choice of statement.
std::vector<std::string> ObservacoesNota(TContexto& ctx) {
  TF_Nota_Faturada& j = *ctx.Janela;
  data::TQuery& q = j.Q_Observacao();
  q.Close();
  auto quantidade = [](data::TQuery& c, const char* coluna) {
    if (!c.Active() || c.IsEmpty()) return 0.0;
    return c.FieldByName(coluna)->AsFloat();
  };
  bool metodoC = quantidade(j.Q_VerificaZavarudi(), "QUANTIDADE") <= 0 &&
                 quantidade(j.Q_VerificaDistribuicao(), "QUANTIDADE") <= 0;
  q.SetSQL(metodoC ? j.Q_Observacao_MetodoC() : j.Q_ObservacaoZavarudi());
  q.ParamByName("SEQUENCIAL_NOTA_SAIDA")->SetValue(ctx.Cabecalho.Valor("SEQUENCIAL_NOTA_SAIDA"));
  q.Open();
  std::vector<std::string> obs;
  for (q.First(); !q.Eof(); q.Next()) obs.push_back(q.FieldByName("OBSERVACAO")->AsString());
  q.Close();
  return obs;
}

void Cauda(TContexto& ctx, const TLayout& lay, std::vector<TLinhaCorpo>& linhas) {
  const TRegrasCauda& c = lay.Cauda;
  for (int k = 0; k < c.AvancoAposItens; ++k) {
    TLinhaCorpo b;
    b.Branco = true;
    linhas.push_back(b);
  }
  if (c.ObsCorpoLargura > 0 && !ctx.Cabecalho.Nulo("OBSERVACOES_CORPO"))
    for (const std::string& p : Pecas(TextoEmUmaLinha(ctx.Cabecalho.Texto("OBSERVACOES_CORPO")),
                                      c.ObsCorpoLargura, c.ObsCorpoPecas)) {
      if (p.empty()) continue;
      TLinhaCorpo l;
      l.Textos.push_back({c.ObsCorpoColuna, p, 0});
      linhas.push_back(l);
    }
  if (c.ObsLargura > 0) {
    for (const std::string& obs : ctx.Observacoes ? *ctx.Observacoes : ObservacoesNota(ctx)) {
      auto pecas = Pecas(TextoEmUmaLinha(obs), c.ObsLargura, c.ObsPecasMax);
      for (size_t k = 0; k < pecas.size(); ++k) {
        TLinhaCorpo l;
        int coluna = k > 0 && c.ObsColunaSeguinte ? c.ObsColunaSeguinte : c.ObsColuna;
        l.Textos.push_back({coluna, pecas[k], 0});
        linhas.push_back(l);
      }
    }
  }
  if (c.BrancoSeContagemMenor > 0 && Contagem(linhas) < c.BrancoSeContagemMenor) {
    TLinhaCorpo b;
    b.Branco = true;
    linhas.push_back(b);
  }
  bool cif = !c.FreteSoCif || ctx.Cabecalho.Texto("TIPO_FRETE") == "1";
  if (cif && ctx.Cabecalho.Numero("FRETE") > 0 && (c.Frete || c.FreteGancho)) {
    TLinhaCorpo l;
    if (c.FreteGancho && !ctx.Valor("LINHA_FRETE_1").empty()) {
      for (int k = 1; k <= 9; ++k) {
        std::string t = ctx.Valor("LINHA_FRETE_" + std::to_string(k));
        std::string col = ctx.Valor("COLUNA_FRETE_" + std::to_string(k));
        if (!t.empty()) l.Textos.push_back({std::stoi(col), t, 0});
      }
    } else if (c.Frete) {
      l.Textos.push_back(
          {c.FreteColuna,
           std::string(c.Frete) + rtl::FormatFloat(c.FreteMascara, ctx.Cabecalho.Numero("FRETE")),
           0});
    }
    if (!l.Textos.empty()) linhas.push_back(l);
  }
  // Drop trailing blank lines: they only move the running line.
  while (!linhas.empty() && linhas.back().Branco && linhas.back().Textos.empty() &&
         c.BrancoSeContagemMenor == 0 && c.AvancoAposItens == 0)
    linhas.pop_back();
}

// Where each line of the area goes: the sheet and the line; where a sheet
// breaks, the carried amount.
struct TPlano {
  struct TPosicao {
    int Folha, Linha;
  };
  struct TQuebra {
    int Folha;          // the sheet that ends
    int LinhaFim;       // the line after its last row
    double Valor;       // carried amount
    bool DeTransporte;  // the next sheet opens with the brought-forward line
  };
  std::vector<TPosicao> Posicoes;
  std::vector<TQuebra> Quebras;
  int Folhas = 1;
  int UltimaLinha = 0;  // the last line used on the last sheet
};

TPlano Planeja(const TLayout& lay, const std::vector<TLinhaCorpo>& linhas) {
  const TArea& a = lay.Area;
  TPlano p;
  int folha = 1, linha = a.LinhaAntes, usado = 0;
  double levado = 0;
  for (size_t k = 0; k < linhas.size(); ++k) {
    const TLinhaCorpo& l = linhas[k];
    bool quebra = false;
    if (a.Modo == TModoArea::Transporte && !l.Branco) {
      int cap = folha == 1 ? a.CapacidadePrimeira : a.CapacidadeSeguinte;
      quebra = usado > 0 && usado + l.Peso > cap;
    } else if (a.Modo == TModoArea::Folhas && !l.Branco) {
      quebra = linha + l.Altura > a.UltimaLinha;
    }
    if (quebra) {
      bool de = (a.DeTransporte || !a.CamposDeTransporte.empty()) &&
                (!a.DeTransporteSoComValor || levado != 0);
      p.Quebras.push_back({folha, linha + 1 + a.SaltoATransportar, levado, de});
      ++folha;
      linha = a.LinhaAntesSeguinte ? a.LinhaAntesSeguinte : a.LinhaAntes;
      usado = 0;
      if (de) {
        ++linha;
        usado = 1;
      }
    }
    p.Posicoes.push_back({folha, linha + 1});
    linha += l.Altura;
    if (!l.Branco) usado += l.Peso;
    levado += l.Valor;
  }
  p.Folhas = folha;
  p.UltimaLinha = linha;
  return p;
}

// ------------------------------------------------------------------- the run

struct TExecucao {
  TF_Nota_Faturada& Janela;
  const TLayout& Layout;
  data::TDatabase& Db;
  print::TRDprint& Rd;
  bool Preview = false;
  int Previstos = 0;  // documents of a preview run that a printing run would write
  // A printing run from previews of one job per invoice: the invoices whose
  // preview's print button was pressed (empty: all).
  std::set<std::string> Somente;
};

std::vector<TRegistro> LeTodos(data::TQuery& q) {
  std::vector<TRegistro> rows;
  for (q.First(); !q.Eof(); q.Next()) rows.emplace_back().Le(q);
  return rows;
}

// The keys in clausula_in; anything but whole numbers is refused.
std::vector<long long> ChavesClausulaIn(const std::string& lista) {
  std::vector<long long> chaves;
  rtl::TStringList partes = SeparaTexto(lista, ",");
  for (int i = 0; i < partes.Count(); ++i) {
    std::string p = rtl::Trim(partes[i]);
    if (p.empty()) continue;
    if (p.find_first_not_of("0123456789") != std::string::npos)
      throw rtl::Exception("Seleção de notas inválida: " + p);
    chaves.push_back(std::stoll(p));
  }
  return chaves;
}

// An invoice of a company on NF-e whose NF-e has its access key keeps the number the key
// holds: a paper form printed beside it (the test environment prints both) neither renumbers
// nor marks it.
bool NumeroDaNFe(data::TDatabase& db, const rtl::Variant& sequencial) {
  data::TQuery q(&db);
  q.SetSQLText(consultas::NotaComChaveNFe());
  q.ParamByName("sequencial_nota_saida")->SetValue(sequencial);
  q.Open();
  return q.Fields()[0]->AsInteger() > 0;
}

// The header row's mark of an invoice whose number its NF-e fixes.
constexpr const char* kNumeroDaNFe = "ZELTA_NUMERO_DA_NFE";

bool NumeroFixo(const TRegistro& cab) {
  return cab.Texto(kNumeroDaNFe) == "S";
}

std::vector<TRegistro> Cabecalhos(TExecucao& ex) {
  const TLayout& lay = ex.Layout;
  data::TQuery& q = ex.Janela.Q_Imprime_Nota();
  q.Close();
  rtl::TStringList sql;
  sql.SetText(lay.ConsultaCabecalho ? std::string(lay.ConsultaCabecalho)
                                    : ex.Janela.sql_impressao());
  std::vector<long long> chaves;
  if (lay.Canal == TCanal::ClausulaIn) {
    chaves = ChavesClausulaIn(ex.Janela.clausula_in());
    if (chaves.empty()) return {};
    std::string in = " AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (";
    for (size_t k = 0; k < chaves.size(); ++k)
      in += (k ? ", :CHAVE" : ":CHAVE") + std::to_string(k);
    sql.Add(in + ")");
  } else {
    sql.Add(
        " AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN "
        "WHERE CHAVE = 0)");
  }
  // By the number's value, not along the number's index: the chosen invoices are read by their
  // keys and sorted, instead of every invoice walked in number order to find them.
  sql.Add(" ORDER BY NOTA_SAIDA.NOTA_SAIDA + 0");
  q.SetSQL(sql);
  for (size_t k = 0; k < chaves.size(); ++k)
    q.ParamByName("CHAVE" + std::to_string(k))->SetValue(rtl::Variant(chaves[k]));
  q.Open();
  auto rows = LeTodos(q);
  q.Close();
  for (TRegistro& r : rows)
    r.Define(kNumeroDaNFe, rtl::Variant(std::string(
                               NumeroDaNFe(ex.Db, r.Valor("SEQUENCIAL_NOTA_SAIDA")) ? "S" : "N")));
  return rows;
}

std::vector<TRegistro> Itens(TExecucao& ex, const TRegistro& cab) {
  TF_Nota_Faturada& j = ex.Janela;
  const TLayout& lay = ex.Layout;
  data::TQuery& q = lay.Itens == TLayout::TItens::Lurvane  ? j.Q_Item_Nota_Lurvane()
                    : lay.Itens == TLayout::TItens::Pedido ? j.Q_Item_Pedido()
                                                           : j.Q_Item_Nota();
  q.Close();
  if (lay.Itens == TLayout::TItens::Frig) q.SetSQL(j.Q_Item_Nota_Frig());
  if (lay.Itens == TLayout::TItens::Runegat) q.SetSQL(j.Q_Item_Nota_Runegat());
  if (lay.Itens == TLayout::TItens::Geral) q.SetSQL(j.Q_Item_Nota_Geral());
  if (lay.Itens == TLayout::TItens::Padrao && lay.ItensMetodoC.empty() &&
      Escalar(ex.Db, "SELECT CALCULO_FATURAMENTO FROM ZELTA.CONFIG_ZELTA").AsString() == "METODO_E")
    q.SetSQL(j.Q_Item_Nota_MetodoC());
  if (!lay.ItensMetodoC.empty()) {
    rtl::Variant metodo = Escalar(ex.Db, "SELECT CALCULO_FATURAMENTO FROM ZELTA.CONFIG_ZELTA");
    std::string m = metodo.IsNull() ? std::string() : metodo.AsString();
    if (std::find(lay.ItensMetodoC.begin(), lay.ItensMetodoC.end(), m) != lay.ItensMetodoC.end())
      q.SetSQL(j.Q_Item_Nota_MetodoC());
  }
  const char* parametro =
      lay.Itens == TLayout::TItens::Lurvane || lay.Itens == TLayout::TItens::Pedido
          ? "SEQ_NOTA"
          : "SEQUENCIAL_NOTA_SAIDA";
  q.ParamByName(parametro)->SetValue(cab.Valor("SEQUENCIAL_NOTA_SAIDA"));
  q.Open();
  auto rows = LeTodos(q);
  q.Close();
  return rows;
}

std::vector<TRegistro> Titulos(TExecucao& ex, const TRegistro& cab) {
  data::TQuery& q = ex.Janela.Q_Fatura();
  q.Close();
  q.ParamByName("SEQUENCIAL_NOTA_SAIDA")->SetValue(cab.Valor("SEQUENCIAL_NOTA_SAIDA"));
  q.Open();
  auto rows = LeTodos(q);
  q.Close();
  return rows;
}

// Does the write-back of this document run?
bool Grava(const TExecucao& ex, const TRegistro& cab) {
  if (ex.Preview || ex.Layout.Gravacao == TGravacao::Nenhuma || NumeroFixo(cab)) return false;
  switch (ex.Layout.Guarda) {
    case TGuarda::NaoImpressa:
      return cab.Texto("SITUACAO") != "I";
    case TGuarda::NaoImpressaSemDigito:
      return cab.Texto("SITUACAO") != "I" && ex.Janela.controla_formulario() == 0;
    case TGuarda::Sempre:
      return true;
  }
  return false;
}

// Would a printing run write this document back (a preview asks)?
bool GravariaNaImpressao(const TExecucao& ex, const TRegistro& cab) {
  TExecucao copia{ex.Janela, ex.Layout, ex.Db, ex.Rd, false, 0, {}};
  return Grava(copia, cab);
}

bool RenumeraTitulos(const TLayout& lay) {
  return lay.Gravacao == TGravacao::AtualizaNota || lay.Gravacao == TGravacao::AtualizaNotaC;
}

double ProximaNota(data::TDatabase& db, long long empresa) {
  data::TQuery q(&db);
  q.SetSQLText(consultas::ProximaNota());
  q.ParamByName("empresa")->SetValue(rtl::Variant(empresa));
  q.Open();
  rtl::Variant v = q.Eof() ? rtl::Variant() : q.Fields()[0]->Value();
  if (v.IsNull()) return 0;
  return v.AsFloat();
}

bool TemLinhaNumeracao(data::TDatabase& db, long long empresa) {
  data::TQuery q(&db);
  q.SetSQLText(consultas::LinhaNumeracao());
  q.ParamByName("empresa")->SetValue(rtl::Variant(empresa));
  q.Open();
  return q.Fields()[0]->AsInteger() > 0;
}

std::string SemNumeracao(long long empresa) {
  return "A empresa " + std::to_string(empresa) +
         " não tem numeração de notas de saída cadastrada. Nenhuma nota foi impressa para ela.";
}

// The exclusive lock of the number table, held until the document's
// transaction ends. A wait for another workstation's lock is announced first
// (data::NotifyLockWait), whichever engine makes it wait.
void TravaNumeracao(data::TDatabase& db) {
  data::Session& s = db.GetSession();
  s.Savepoint("ZELTA_TRAVA_NUMERACAO");
  try {
    db.Execute("LOCK TABLE ZELTA_MAT.NOTA_SAIDA_SEQUENCIA IN EXCLUSIVE MODE NOWAIT");
    s.ReleaseSavepoint("ZELTA_TRAVA_NUMERACAO");
    return;
  } catch (const data::EDatabaseError& e) {
    s.RollbackToSavepoint("ZELTA_TRAVA_NUMERACAO");
    if (std::string(e.what()).find("ORA-00054") == std::string::npos) throw;
  }
  data::NotifyLockWait();
  db.Execute(consultas::TravaNumeracao());
}

double PulaSeisZeros(double n) {
  std::string t = TextoInteiro(n);
  if (t.size() > 6 && t.substr(t.size() - 6) == "000000") return n + 1;
  return n;
}

// The number the document prints, taken under the lock when it is written.
double NumeroDocumento(TExecucao& ex, const TRegistro& cab, bool grava) {
  const TLayout& lay = ex.Layout;
  long long empresa = static_cast<long long>(cab.Numero("CODIGO_EMPRESA"));
  double& inicial = ex.Janela.numero_nota_inicial();
  if (lay.Numeracao == TNumeracao::ProprioNumero || NumeroFixo(cab)) return cab.Numero("NOTA_SAIDA");
  bool digitado = ex.Janela.controla_formulario() > 0;
  if (lay.Numeracao == TNumeracao::ProprioOuDigitado && !digitado) return cab.Numero("NOTA_SAIDA");
  bool escreveria = grava || (ex.Preview && GravariaNaImpressao(ex, cab));
  if (!escreveria) {
    // A reprint shows its own number; a typed number that no write-back
    // consumes is shown as typed.
    if (cab.Texto("SITUACAO") == "I") return cab.Numero("NOTA_SAIDA");
    return digitado ? inicial + (lay.NumeroAvanca ? ex.Previstos : 0) : cab.Numero("NOTA_SAIDA");
  }
  double numero;
  if (digitado) {
    numero = inicial + (ex.Preview && lay.NumeroAvanca ? ex.Previstos : 0);
    // A typed number that only marks the invoice needs no number row.
    bool tabela =
        lay.Gravacao != TGravacao::MarcaImpressa && lay.Gravacao != TGravacao::AtualizaNotaOuMarca;
    if (tabela && !TemLinhaNumeracao(ex.Db, empresa)) throw ERecusa(SemNumeracao(empresa));
  } else {
    if (grava) TravaNumeracao(ex.Db);
    if (!TemLinhaNumeracao(ex.Db, empresa)) throw ERecusa(SemNumeracao(empresa));
    numero = ProximaNota(ex.Db, empresa) + (ex.Preview ? ex.Previstos : 0);
    if (lay.Numeracao == TNumeracao::TravaSemZeros) numero = PulaSeisZeros(numero);
  }
  if (grava) AvisaNumeroTomado(empresa, numero);
  return numero;
}

// The invoice printed, with a typed number that number and series 'U'; only
// while no other workstation has printed it.
void MarcaImpressa(TExecucao& ex, const TContexto& ctx) {
  const TRegistro& cab = ctx.Cabecalho;
  data::TQuery q(&ex.Db);
  q.SetSQLText(consultas::MarcaImpressa());
  q.ParamByName("nota")->SetValue(rtl::Variant(std::llround(ctx.Numero)));
  q.ParamByName("digitado")
      ->SetValue(rtl::Variant(static_cast<long long>(ex.Janela.controla_formulario() > 0)));
  q.ParamByName("sequencial_nota_saida")->SetValue(cab.Valor("SEQUENCIAL_NOTA_SAIDA"));
  q.ExecSQL();
  if (q.RowsAffected() == 0)
    throw ERecusa("A nota de sequencial " + cab.Texto("SEQUENCIAL_NOTA_SAIDA") +
                  " foi impressa em outra estação enquanto esta impressão era preparada. Nada "
                  "foi gravado para ela; as notas anteriores ficaram impressas.");
}

void Escreve(TExecucao& ex, const TContexto& ctx) {
  const TRegistro& cab = ctx.Cabecalho;
  TF_Nota_Faturada& j = ex.Janela;
  auto comum = [&](data::TQuery& q) {
    q.ParamByName("nota")->SetValue(rtl::Variant(std::llround(ctx.Numero)));
    q.ParamByName("sequencial_nota_saida")->SetValue(cab.Valor("SEQUENCIAL_NOTA_SAIDA"));
    q.ParamByName("sequencial_pedido")->SetValue(cab.Valor("SEQUENCIAL_PEDIDO"));
    q.ParamByName("empresa")->SetValue(cab.Valor("CODIGO_EMPRESA"));
  };
  switch (ex.Layout.Gravacao) {
    case TGravacao::Nenhuma:
      return;
    case TGravacao::MarcaImpressa:
      MarcaImpressa(ex, ctx);
      return;
    case TGravacao::AtualizaNotaOuMarca: {
      // The invoice is claimed first: the window's block would number it again.
      MarcaImpressa(ex, ctx);
      if (j.controla_formulario() > 0) return;
      data::TQuery& q = j.Q_Atualiza_Nota();
      comum(q);
      q.ExecSQL();
      return;
    }
    case TGravacao::AtualizaNotaC: {
      data::TQuery& q = j.Q_Atualiza_NotaC();
      comum(q);
      q.ParamByName("serie")->SetValue(cab.Valor("SERIE_CATEGORIA"));
      q.ParamByName("especie")->SetValue(cab.Valor("ESPECIE_CATEGORIA"));
      q.ExecSQL();
      return;
    }
    case TGravacao::AtualizaNota: {
      data::TQuery& q = j.Q_Atualiza_Nota();
      comum(q);
      q.ExecSQL();
      return;
    }
    case TGravacao::SituacaoSerie:
    case TGravacao::SerieObrigatoria: {
      data::TQuery serie(&ex.Db);
      serie.SetSQLText(consultas::SerieEmpresa());
      serie.ParamByName("empresa")->SetValue(cab.Valor("CODIGO_EMPRESA"));
      serie.Open();
      std::string s = "1";
      if (ex.Layout.Gravacao == TGravacao::SerieObrigatoria) {
        s = serie.Eof() || serie.FieldByName("SERIE")->IsNull()
                ? std::string()
                : serie.FieldByName("SERIE")->AsString();
        if (rtl::Trim(s).empty())
          throw ERecusa(
              "É necessário informar a Série no Cadastro de Parâmetros de Vendas, na aba "
              "Faturamento, para a empresa " +
                  TextoInteiro(cab.Numero("CODIGO_EMPRESA")) + ".",
              true);
      } else if (!serie.Eof() && serie.FieldByName("CONTROLA_NUMERACAO_NOTA")->AsFloat() != 0) {
        s = serie.FieldByName("SERIE")->AsString();
      }
      data::TQuery q(&ex.Db);
      q.SetSQLText(consultas::AtualizaSituacaoSerie());
      q.ParamByName("serie")->SetValue(rtl::Variant(s));
      q.ParamByName("sequencial_nota_saida")->SetValue(cab.Valor("SEQUENCIAL_NOTA_SAIDA"));
      q.ParamByName("sequencial_pedido")->SetValue(cab.Valor("SEQUENCIAL_PEDIDO"));
      q.ExecSQL();
      return;
    }
    case TGravacao::MarcaNFe: {
      data::TQuery q(&ex.Db);
      q.SetSQLText(consultas::MarcaNotaFiscal());
      q.ParamByName("sequencial_nota_saida")->SetValue(cab.Valor("SEQUENCIAL_NOTA_SAIDA"));
      q.ExecSQL();
      return;
    }
  }
}

// --------------------------------------------------------- composing a form

namespace {

// A due date the title statement chose by an expression (the original or the current one)
// comes from the embedded engine as its day number.
std::string Vencimento(const TRegistro& titulo) {
  const rtl::Variant& v = titulo.Valor("DATA_VENCIMENTO");
  if (v.Type() == rtl::VarType::Float || v.Type() == rtl::VarType::Integer)
    return rtl::DateToStr(rtl::TDateTime(v.AsFloat()));
  return titulo.Texto("DATA_VENCIMENTO");
}

}  // namespace

void ColocaTitulos(TContexto& ctx, const TLayout& lay, const std::vector<TRegistro>& titulos) {
  const TTitulos& t = lay.Titulos;
  auto valor = [&](const TRegistro& r) {
    std::string v = rtl::FormatFloat(t.MascaraValor, r.Numero("VALOR"));
    switch (t.AjusteValor) {
      case TAjuste::Direita:
        return AlinhaDireita(v, t.LarguraValor);
      case TAjuste::PreencheEsquerda:
        return PreencheEsquerda(v, t.LarguraValor);
      default:
        return v;
    }
  };
  if (t.GradeLinha > 0 && !t.GradeColunas.empty()) {
    size_t porLinha = t.GradeColunas.size();
    for (size_t k = 0; k < titulos.size(); ++k) {
      const TColunasTitulo& c = t.GradeColunas[k % porLinha];
      int linha = t.GradeLinha + static_cast<int>(k / porLinha);
      const char* mascara = k >= porLinha && k % porLinha == 0 ? t.MascaraVolta : t.MascaraValor;
      ctx.Imp(linha, c.Vencimento, Vencimento(titulos[k]));
      ctx.Imp(
          linha, c.Valor,
          PreencheEsquerda(rtl::FormatFloat(mascara, titulos[k].Numero("VALOR")), t.LarguraValor));
    }
    return;
  }
  if (t.FaixaLinha > 0) {
    int linha = t.FaixaLinha, coluna = 1;
    for (const TRegistro& r : titulos) {
      std::string entrada = r.Texto("NUMERO_TITULO") + "  " + Vencimento(r) + "  " +
                            rtl::FormatFloat("###,###,##0.00", r.Numero("VALOR"));
      int n = rtl::Length(entrada);
      if (n + coluna > t.FaixaMargem) {
        ++linha;
        coluna = 1;
      }
      ctx.Imp(linha, coluna, entrada);
      coluna += n + t.FaixaIntervalo;
    }
    return;
  }
  int base = 0;
  if (t.Relativo) base = std::stoi(ctx.Valor("LINHA_TITULOS"));
  for (size_t k = 0; k < titulos.size() && k < t.Slots.size(); ++k) {
    const TSlotTitulo& s = t.Slots[k];
    int linha = base + s.Linha;
    auto largura = [&](const std::string& v) {
      return t.LarguraTexto > 0 ? PreencheEsquerda(v, t.LarguraTexto) : v;
    };
    ctx.Imp(linha, s.ColNumero, largura(titulos[k].Texto("NUMERO_TITULO")));
    ctx.Imp(t.LinhaVencimento ? t.LinhaVencimento : linha, s.ColVencimento,
            largura(Vencimento(titulos[k])));
    ctx.Imp(t.LinhaValor ? t.LinhaValor : linha, s.ColValor, valor(titulos[k]));
  }
}

// The freight box: "0,00" when the company prints no freight and the client's
// town has no CIF freight row, else the invoice's freight.
std::string FreteCaixa(TContexto& ctx) {
  TF_Nota_Faturada& j = *ctx.Janela;
  data::TQuery& par = j.Q_Parametros();
  par.Close();
  par.ParamByName("CODIGO_EMPRESA")
      ->SetValue(Escalar(*ctx.Db, "select ZELTA.PKG_ZELTA.Get_Empresa EMPRESA from dual"));
  par.Open();
  double imprimeFrete = par.Eof() ? 0 : par.FieldByName("IMPRIME_FRETE_NOTA")->AsFloat();
  ctx.Valores["PERCENTUAL_BASE_ZERO"] =
      par.Eof() || par.FieldByName("PERCENTUAL_BASE")->AsFloat() == 0 ? "S" : "N";
  ctx.Valores["UTILIZA_SELO_FISCAL"] =
      !par.Eof() && par.FieldByName("UTILIZA_SELO_FISCAL")->AsFloat() == 1 ? "S" : "N";
  par.Close();
  data::TQuery& frete = j.Q_Frete();
  frete.Close();
  frete.ParamByName("SEQUENCIAL_NOTA_SAIDA")
      ->SetValue(ctx.Cabecalho.Valor("SEQUENCIAL_NOTA_SAIDA"));
  // The item's freight kind as the item query gives it (a number): its text
  // would match no freight row's number.
  frete.ParamByName("TIPO_FRETE")
      ->SetValue(ctx.Itens.empty() ? rtl::Variant() : ctx.Itens.back().Valor("TIPO_FRETE"));
  frete.Open();
  double tipoFrete = frete.Eof() ? 0 : frete.FieldByName("TIPO_FRETE")->AsFloat();
  ctx.AliquotaFrete = frete.Eof() ? 0 : frete.FieldByName("ALIQUOTA_ICMS")->AsFloat();
  frete.Close();
  if (imprimeFrete == 0 && tipoFrete != 1) return "0,00";
  return rtl::FormatFloat("###,###,##0.00", ctx.Cabecalho.Numero("FRETE"));
}

void ValoresDocumento(TContexto& ctx) {
  const TRegistro& cab = ctx.Cabecalho;
  auto& v = ctx.Valores;
  v["NUMERO"] = rtl::FormatFloat("000000", ctx.Numero);
  v["NUMERO6"] = SeisDigitos(ctx.Numero);
  std::string inteiro = TextoInteiro(ctx.Numero);
  v["NUMERO_INTEIRO"] = inteiro;
  v["NUMERO_TEXTO"] = inteiro.size() > 6 ? inteiro.substr(inteiro.size() - 6) : inteiro;
  v["NUMERO_LONGO"] = inteiro.size() > 6 ? "S" : "N";
  std::string tipo = cab.Texto("TIPO_PESSOA");
  v["DOCUMENTO"] = CortaDocumento(cab.Texto("CGC_CLIENTE"), tipo);
  v["DOCUMENTO_E"] = tipo == "E" ? "00.000.000/0000-00" : v["DOCUMENTO"];
  v["INSCRICAO_E"] = tipo == "E" ? "ISENTO" : cab.Texto("INSCRICAO_ESTADUAL_CLIENTE");
  v["CFOP"] = Cfop(cab.Texto("CODIGO_NATUREZA_OPERACAO"));
  v["SUFRAMA"] = SuframaValido(cab) ? "S" : "N";
  v["PEDIDO_NO"] = "Pedido No. - " + cab.Texto("NUMERO_PEDIDO");
  if (ctx.Janela) v["FRETE_CAIXA"] = FreteCaixa(ctx);
}

// Lays out one document on the open job, sheet after sheet.
void Compoe(const TLayout& lay, print::TRDprint& rd, TContexto& ctx,
            const std::vector<TRegistro>& titulos) {
  ValoresDocumento(ctx);
  if (lay.Prepara) lay.Prepara(ctx);
  if (lay.Corpo) {
    ColocaTodos(ctx, nullptr, lay.Cabecalho, 0);
    ColocaTodos(ctx, nullptr, lay.Primeira, 0);
    ColocaTitulos(ctx, lay, titulos);
    lay.Corpo(ctx);
    ColocaTodos(ctx, nullptr, lay.Rodape, 0);
    if (lay.Fecha) lay.Fecha(ctx);
    return;
  }

  std::vector<TLinhaCorpo> linhas = LinhasDosItens(ctx, lay);
  Cauda(ctx, lay, linhas);
  const TArea& area = lay.Area;
  if (area.Modo == TModoArea::Limite && Contagem(linhas) > area.Limite)
    throw ERecusa("A nota possui mais itens que o permitido!");
  TPlano plano = Planeja(lay, linhas);
  if (area.Modo == TModoArea::Fixa && plano.UltimaLinha > area.UltimaLinha)
    throw ERecusa("A nota possui mais itens que o permitido!");

  ctx.Valores["FOLHAS"] = rtl::FormatFloat("00", plano.Folhas);
  ctx.Valores["VARIAS_FOLHAS"] = plano.Folhas > 1 ? "S" : "N";
  auto cabecalho = [&](int folha) {
    ctx.Valores["FOLHA"] = rtl::FormatFloat("00", folha);
    ColocaTodos(ctx, nullptr, lay.Cabecalho, 0);
    ColocaTodos(ctx, nullptr, folha == 1 ? lay.Primeira : lay.Seguinte, 0);
  };
  cabecalho(1);
  ColocaTitulos(ctx, lay, titulos);

  size_t quebra = 0;
  int folhaAtual = 1;
  for (size_t k = 0; k < linhas.size(); ++k) {
    const TPlano::TPosicao& pos = plano.Posicoes[k];
    while (folhaAtual < pos.Folha) {
      const TPlano::TQuebra& q = plano.Quebras[quebra++];
      TRegistro transporte;
      transporte.Define("TRANSPORTE", rtl::Variant(q.Valor));
      ColocaTodos(ctx, &transporte, area.CamposATransportar, q.LinhaFim);
      if (area.ATransportar)
        ctx.Imp(
            q.LinhaFim, area.ColunaATransportar,
            std::string(area.ATransportar) + rtl::FormatFloat(area.MascaraATransportar, q.Valor));
      ColocaTodos(ctx, nullptr, area.Continua, 0);
      rd.Novapagina();
      ++folhaAtual;
      cabecalho(folhaAtual);
      int antes = area.LinhaAntesSeguinte ? area.LinhaAntesSeguinte : area.LinhaAntes;
      if (q.DeTransporte) ColocaTodos(ctx, &transporte, area.CamposDeTransporte, antes + 1);
      if (q.DeTransporte && area.DeTransporte)
        ctx.Imp(
            antes + 1, area.ColunaDeTransporte,
            std::string(area.DeTransporte) + rtl::FormatFloat(area.MascaraDeTransporte, q.Valor));
    }
    for (const TTextoLinha& t : linhas[k].Textos)
      ctx.Imp(pos.Linha + t.Desloca, t.Coluna, t.Texto, t.Fonte);
  }
  ctx.Linha = plano.UltimaLinha;
  ColocaTodos(ctx, nullptr, lay.Rodape, 0);
  if (lay.Fecha) lay.Fecha(ctx);
}

// ------------------------------------------------------------- transactions

// One document's unit of work: its own transaction, or a savepoint inside
// the caller's open one (which the run never commits).
class TTransacaoDocumento {
 public:
  explicit TTransacaoDocumento(data::TDatabase& db) : db_(db) {}
  void Inicia() {
    if (ativa_) return;
    if (db_.InTransaction()) {
      db_.GetSession().Savepoint(kPonto);
      doChamador_ = true;
    } else {
      db_.StartTransaction();
    }
    ativa_ = true;
  }
  void Confirma() {
    if (!ativa_) return;
    if (doChamador_)
      db_.GetSession().ReleaseSavepoint(kPonto);
    else
      db_.Commit();
    ativa_ = false;
  }
  void Desfaz() noexcept {
    if (!ativa_) return;
    try {
      if (doChamador_)
        db_.GetSession().RollbackToSavepoint(kPonto);
      else if (db_.InTransaction())
        db_.Rollback();
    } catch (...) {
    }
    ativa_ = false;
  }
  ~TTransacaoDocumento() { Desfaz(); }

 private:
  static constexpr const char* kPonto = "ZELTA_IMPRESSAO_NOTA";
  data::TDatabase& db_;
  bool ativa_ = false;
  bool doChamador_ = false;
};

void ConfiguraImpressora(const TLayout& lay, print::TRDprint& rd) {
  rd.TamanhoQteLinhas = lay.Linhas;
  rd.TamanhoQteColunas = lay.Colunas;
  rd.TamanhoQteLPP = lay.Lpp;
  rd.FonteTamanhoPadrao = lay.Pitch;
  if (lay.DefineSpooler) rd.UsaGerenciadorImpr = !lay.SemSpooler;
  if (lay.ForcaPreview) rd.OpcoesPreview.Preview = true;
}

constexpr const char* kSemPorta =
    "Não há cadastro de porta para impressão para o tipo de faturamento.";

// The invoice's billing type picks the port of its job; without a port the
// run stops before this invoice's job is opened.
void PortaDoFaturamento(TExecucao& ex, const TRegistro& cab) {
  data::TQuery q(&ex.Db);
  q.SetSQLText(consultas::PortaTipoFaturamento());
  q.ParamByName("tipo_faturamento")
      ->SetValue(rtl::Variant(static_cast<long long>(
          TipoFaturamento(cab.Texto("ESPECIE"), cab.Texto("CATEGORIA_PEDIDO_NOTA")))));
  q.Open();
  if (q.Eof()) {
    TMensagem m;
    m.Tipo = tmAviso;
    m.Texto = kSemPorta;
    MostraMensagem(m);
    rtl::Abort();
  }
  ex.Rd.PortaComunicacao = q.Fields()[0]->AsString();
}

// Abrir and the set-up dialog; false when the run must stop.
bool AbreJob(const TLayout& lay, print::TRDprint& rd) {
  rd.Abrir();
  if (lay.Portao == TPortao::Setup || lay.Portao == TPortao::SetupObrigatorio ||
      lay.DialogoESetup) {
    bool ok = rd.Setup();  // a cancel on RDprint raises the silent stop itself
    if (!ok && lay.Portao == TPortao::SetupObrigatorio) rtl::Abort();
    if (!ok) rd.Abrir();
  }
  return true;
}

void MostraRecusa(const ERecusa& r) {
  TMensagem m;
  m.Tipo = r.Aviso() ? tmAviso : tmInformacao;
  m.Texto = r.what();
  MostraMensagem(m);
}

void Executa(TExecucao& ex, bool viaPreview) {
  const TLayout& lay = ex.Layout;
  print::TRDprint& rd = ex.Rd;
  std::vector<TRegistro> notas = Cabecalhos(ex);
  double inicial = ex.Janela.numero_nota_inicial();
  bool imprimirDoPreview = false;
  std::set<std::string> pedidosDoPreview;  // per-invoice previews whose button was pressed
  std::string emMaos;                      // the invoice of the job in hand

  auto abre = [&] {
    if (viaPreview) {
      rd.Abrir();
    } else {
      AbreJob(lay, rd);
    }
    ex.Preview = rd.OpcoesPreview.Preview;
    rd.OnImprimirPreview = nullptr;
    if (ex.Preview && rd.OpcoesPreview.BotaoImprimir == print::Ativo)
      rd.OnImprimirPreview = [&] {
        imprimirDoPreview = true;
        if (lay.Job == TJob::PorDocumento) pedidosDoPreview.insert(emMaos);
      };
  };

  if (lay.Job == TJob::PorExecucao) abre();
  try {
    for (size_t n = 0; n < notas.size(); ++n) {
      const TRegistro& cab = notas[n];
      emMaos = cab.Texto("SEQUENCIAL_NOTA_SAIDA");
      if (!ex.Somente.empty() && !ex.Somente.count(emMaos)) continue;
      if (lay.Job == TJob::PorDocumento) {
        if (lay.PortaPorFaturamento) PortaDoFaturamento(ex, cab);
        abre();
        if (lay.BotaoPorPreview) {
          rd.OpcoesPreview.BotaoImprimir = ex.Preview ? print::Inativo : print::Ativo;
          rd.OnImprimirPreview = nullptr;
        }
      } else if (n > 0) {
        rd.Novapagina();
      }
      print::TRDprint::TMarca marca = rd.Marca();
      TTransacaoDocumento tx(ex.Db);
      try {
        bool grava = Grava(ex, cab);
        if (grava && lay.Numeracao != TNumeracao::ProprioNumero) tx.Inicia();
        TContexto ctx;
        ctx.Janela = &ex.Janela;
        ctx.Db = &ex.Db;
        ctx.Rd = &rd;
        ctx.Layout = &lay;
        ctx.Cabecalho = cab;
        ctx.Impressao = !ex.Preview;
        ctx.Numero = NumeroDocumento(ex, cab, grava);
        ctx.Itens = Itens(ex, cab);
        bool renumera =
            RenumeraTitulos(lay) && (grava || (ex.Preview && GravariaNaImpressao(ex, cab)));
        // The window's block renumbers the titles of a number taken under the lock.
        bool renumeraBloco = lay.Gravacao == TGravacao::AtualizaNotaOuMarca &&
                             ex.Janela.controla_formulario() == 0 &&
                             (grava || (ex.Preview && GravariaNaImpressao(ex, cab)));
        ctx.Valores["TITULOS_RENUMERADOS"] = renumera || renumeraBloco ? "S" : "N";
        std::vector<TRegistro> titulos = Titulos(ex, cab);
        if (renumera)
          for (TRegistro& t : titulos)
            t.Define("NUMERO_TITULO", TituloRenumerado(ctx.Numero, t.Texto("NUMERO_TITULO")));
        Compoe(lay, rd, ctx, titulos);
        bool impresso = lay.Impresso && !ex.Preview;
        if (grava || impresso) {
          tx.Inicia();
          if (grava) Escreve(ex, ctx);
          if (impresso) lay.Impresso(ctx);
          tx.Confirma();
        }
        if (lay.Numeracao != TNumeracao::ProprioNumero) {
          if (ex.Janela.controla_formulario() == 0)
            ex.Janela.numero_nota_inicial() = ctx.Numero;
          else if (grava && lay.NumeroAvanca)
            ex.Janela.numero_nota_inicial() += 1;
        } else {
          ex.Janela.numero_nota_inicial() = ctx.Numero;
        }
        if (ex.Preview && GravariaNaImpressao(ex, cab)) ++ex.Previstos;
      } catch (const ERecusa& r) {
        tx.Desfaz();
        rd.DescartaDesde(marca);
        MostraRecusa(r);
        rtl::Abort();
      } catch (...) {
        tx.Desfaz();
        rd.DescartaDesde(marca);
        throw;
      }
      if (lay.Job == TJob::PorDocumento) rd.Fechar();
    }
  } catch (...) {
    rd.OnImprimirPreview = nullptr;
    rd.Fechar();
    if (ex.Preview) ex.Janela.numero_nota_inicial() = inicial;
    throw;
  }
  if (lay.Job == TJob::PorExecucao) rd.Fechar();
  rd.OnImprimirPreview = nullptr;
  if (ex.Preview) ex.Janela.numero_nota_inicial() = inicial;
  if (imprimirDoPreview) {
    // Printing from the preview is a printing run: numbers taken and written.
    bool antes = rd.OpcoesPreview.Preview;
    rd.OpcoesPreview.Preview = false;
    TExecucao impressao{ex.Janela, lay, ex.Db, rd, false, 0, {}};
    impressao.Somente = pedidosDoPreview;
    try {
      Executa(impressao, true);
    } catch (...) {
      rd.OpcoesPreview.Preview = antes;
      throw;
    }
    rd.OpcoesPreview.Preview = antes;
  }
}

std::string NomeLayout(const TLayout* l) {
  return l->Nome;
}

// The Corvane group: every selected invoice's company picks the form; the
// selection must pick one.
const TLayout* DespachoEmpresas(data::TDatabase& db, const std::string& sql,
                                const TLayout& layout, const TLayout* (*plantas)(long long)) {
  data::TQuery q(&db);
  q.SetSQLText(sql);
  q.Open();
  std::map<const TLayout*, std::vector<long long>> destinos;
  for (q.First(); !q.Eof(); q.Next()) {
    long long e = q.Fields()[0]->AsInteger();
    const TLayout* d = plantas(e);
    destinos[d ? d : &layout].push_back(e);
  }
  if (destinos.size() <= 1) return destinos.empty() ? &layout : destinos.begin()->first;
  std::string texto = "As notas selecionadas são de empresas impressas em formulários diferentes (";
  bool primeiro = true;
  for (const auto& [d, empresas] : destinos) {
    for (long long e : empresas) {
      texto += (primeiro ? "" : ", ") + std::string("empresa ") + std::to_string(e) + " em " +
               NomeLayout(d);
      primeiro = false;
    }
  }
  texto += "). Imprima as notas de cada formulário separadamente.";
  throw ERecusa(texto);
}

}  // namespace

void ImprimeNotaSaida(TF_Nota_Faturada& janela, const TLayout& layoutPedido) {
  const TLayout* layout = &layoutPedido;
  if (layoutPedido.Plantas) {
    try {
      layout = DespachoEmpresas(janela.Database(), consultas::EmpresasSelecao(), layoutPedido,
                                layoutPedido.Plantas);
    } catch (const ERecusa& r) {
      MostraRecusa(r);
      rtl::Abort();
    }
  }
  const TLayout& lay = *layout;
  if (lay.Portao == TPortao::DialogoImpressao && !janela.PrintDialog1Execute()) return;
  print::TRDprint& rd = janela.RDprint(lay.Impressora);
  ConfiguraImpressora(lay, rd);
  TExecucao ex{janela, lay, janela.Database(), rd, false, 0, {}};
  Executa(ex, false);
}

void ImprimeNotaServico(TF_Nota_Servico& janela, print::TRDprint& rd, const TLayout& lay) {
  ConfiguraImpressora(lay, rd);
  rd.Abrir();
  rd.Setup();
  if (!rd.Aberto()) rd.Abrir();  // the printout goes on whatever the dialog answered
  bool preview = rd.OpcoesPreview.Preview;
  data::TQuery& qn = janela.Q_NotaServico();
  data::TDatabase& db = *qn.Database();
  try {
    qn.Close();
    qn.Open();
    std::vector<TRegistro> notas = LeTodos(qn);
    qn.Close();
    for (size_t n = 0; n < notas.size(); ++n) {
      if (n > 0) rd.Novapagina();
      print::TRDprint::TMarca marca = rd.Marca();
      TTransacaoDocumento tx(db);
      try {
        TContexto ctx;
        ctx.Db = &db;
        ctx.Rd = &rd;
        ctx.Layout = &lay;
        ctx.Cabecalho = notas[n];
        ctx.Impressao = !preview;
        ctx.Numero = notas[n].Numero("NOTA_SAIDA");
        data::TQuery& qi = janela.Q_ItemNotaServico();
        qi.Close();
        qi.ParamByName("sequencial_nota_saida")->SetValue(notas[n].Valor("SEQUENCIAL_NOTA_SAIDA"));
        qi.Open();
        ctx.Itens = LeTodos(qi);
        qi.Close();
        data::TQuery& qt = janela.Q_TributacaoNotaServico();
        qt.Close();
        qt.ParamByName("sequencial_nota_saida")->SetValue(notas[n].Valor("SEQUENCIAL_NOTA_SAIDA"));
        qt.Open();
        if (!qt.Eof()) {
          TRegistro trib;
          trib.Le(qt);
          for (const char* c : {"BASE_CALCULO", "ALIQUOTA", "IMPOSTO_DEBITADO"})
            ctx.Cabecalho.Define(std::string("TRIB_") + c, trib.Valor(c));
        }
        qt.Close();
        Compoe(lay, rd, ctx, {});
        if (!preview) {
          tx.Inicia();
          data::TQuery q(&db);
          q.SetSQLText(consultas::MarcaNotaFiscal());
          q.ParamByName("sequencial_nota_saida")->SetValue(notas[n].Valor("SEQUENCIAL_NOTA_SAIDA"));
          q.ExecSQL();
          tx.Confirma();
        }
      } catch (...) {
        tx.Desfaz();
        rd.DescartaDesde(marca);
        throw;
      }
    }
  } catch (...) {
    rd.Fechar();
    throw;
  }
  rd.Fechar();
}

namespace {

std::vector<TRegistro> LinhasDb(data::TDatabase& db, const std::string& sql, const char* parametro,
                                const rtl::Variant& valor) {
  data::TQuery q(&db);
  q.SetSQLText(sql);
  if (parametro) q.ParamByName(parametro)->SetValue(valor);
  q.Open();
  return LeTodos(q);
}

std::string SituacaoAtual(data::TDatabase& db, const rtl::Variant& sequencial) {
  data::TQuery q(&db);
  q.SetSQLText("SELECT SITUACAO FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :s");
  q.ParamByName("s")->SetValue(sequencial);
  q.Open();
  return q.Eof() ? std::string() : q.Fields()[0]->AsString();
}

// One standalone run on an open or to-be-opened job: every selected manual
// invoice, each in its own transaction under the number lock when it is
// written. A preview writes nothing; its print button starts a printing run.
void ExecutaAvulsa(TF_Nota_Avulsa& janela, data::TDatabase& db, print::TRDprint& rd,
                   const TLayout& lay, bool viaPreview) {
  namespace av = consultas::avulsa;
  if (viaPreview)
    rd.Abrir();
  else
    AbreJob(lay, rd);
  bool preview = rd.OpcoesPreview.Preview;
  bool imprimirDoPreview = false;
  rd.OnImprimirPreview = nullptr;
  if (preview && rd.OpcoesPreview.BotaoImprimir == print::Ativo)
    rd.OnImprimirPreview = [&] { imprimirDoPreview = true; };
  rtl::Variant controla = Escalar(db, "SELECT CONTROLA_FORMULARIO FROM ZELTA.CONFIG_ZELTA");
  bool digitado = !controla.IsNull() && controla.AsFloat() != 0;
  bool avancaDigitado = digitado && controla.AsFloat() > 0;
  if (lay.Controle == TLayout::TControle::NaoLido) digitado = false;
  if (lay.Controle == TLayout::TControle::SoZero)
    digitado = controla.IsNull() || controla.AsFloat() != 0;
  double corrido = janela.numero_formulario();  // the window's running number
  int previstos = 0;  // numbers a preview shows ahead of the ones taken
  try {
    std::vector<TRegistro> notas;
    notas = LinhasDb(db, lay.ConsultaCabecalho ? lay.ConsultaCabecalho : av::NotaAvulsa(),
                     nullptr, rtl::Variant());
    const bool tabela = !lay.SemTabelaNumeros;
    for (size_t n = 0; n < notas.size(); ++n) {
      const TRegistro& cab = notas[n];
      print::TRDprint::TMarca marca = rd.Marca();
      if (n > 0) rd.Novapagina();
      TTransacaoDocumento tx(db);
      try {
        // A printed invoice, or one whose NF-e fixed its number, is printed as it stands.
        bool impressa = cab.Texto("SITUACAO") == "I" ||
                        NumeroDaNFe(db, cab.Valor("SEQUENCIAL_NOTA_SAIDA"));
        bool daJanela = lay.NumeroDaJanela && digitado && !impressa;
        bool gravaria = !impressa && lay.Gravacao != TGravacao::Nenhuma &&
                        (lay.GravaDigitado || !daJanela);
        bool grava = gravaria && !preview;
        long long empresa = static_cast<long long>(cab.Numero("CODIGO_EMPRESA"));
        TContexto ctx;
        ctx.Db = &db;
        ctx.Rd = &rd;
        ctx.Layout = &lay;
        ctx.Cabecalho = cab;
        ctx.Impressao = !preview;
        ctx.Avulsa = &janela;
        if (grava) {
          tx.Inicia();
          if (tabela && !daJanela) TravaNumeracao(db);
          // Another workstation may have printed it since the selection was read.
          if (!lay.GravaAvulsa && SituacaoAtual(db, cab.Valor("SEQUENCIAL_NOTA_SAIDA")) == "I")
            throw ImpressaEmOutraEstacao(cab);
        }
        // Numbers are written back to the company's row: a company without one is refused
        // before anything of it is printed.
        if (gravaria && tabela && !daJanela && !TemLinhaNumeracao(db, empresa))
          throw ERecusa(SemNumeracao(empresa));
        bool novoNumero = (lay.Numeracao == TNumeracao::Trava ||
                           lay.Numeracao == TNumeracao::TravaSemZeros) &&
                          gravaria && !digitado;
        ctx.Numero = novoNumero ? ProximaNota(db, empresa) + (preview ? previstos : 0)
                                : cab.Numero("NOTA_SAIDA");
        if (novoNumero && lay.Numeracao == TNumeracao::TravaSemZeros)
          ctx.Numero = PulaSeisZeros(ctx.Numero);
        if (daJanela) ctx.Numero = corrido;
        ctx.Valores["DIGITADO"] = daJanela ? "S" : "N";
        ctx.Valores["NUMERO_NOVO"] = novoNumero ? "S" : "N";
        if (grava && !daJanela) AvisaNumeroTomado(empresa, ctx.Numero);
        rtl::Variant chave = cab.Valor("SEQUENCIAL_NOTA_SAIDA");
        ctx.Itens = LinhasDb(db, lay.ConsultaItensAvulsa ? lay.ConsultaItensAvulsa : av::Itens(),
                             "SEQ_NOTA", chave);
        std::vector<std::string> obs;
        for (const TRegistro& r : LinhasDb(db,
                                           lay.ConsultaObservacoesAvulsa
                                               ? lay.ConsultaObservacoesAvulsa
                                               : av::ObservacoesGrupoIcms(),
                                           "sequencial_nota", chave))
          obs.push_back(r.Texto("OBSERVACAO"));
        ctx.Observacoes = std::move(obs);
        std::vector<TRegistro> titulos =
            LinhasDb(db, av::Titulos(), "SEQUENCIAL_NOTA_SAIDA", chave);
        ctx.Valores["TITULOS_RENUMERADOS"] = gravaria && !lay.GravaAvulsa ? "S" : "N";
        if (gravaria && !lay.GravaAvulsa)
          for (TRegistro& t : titulos)
            t.Define("NUMERO_TITULO", TituloRenumerado(ctx.Numero, t.Texto("NUMERO_TITULO")));
        Compoe(lay, rd, ctx, titulos);
        if (grava && lay.GravaAvulsa) {
          lay.GravaAvulsa(ctx);
          tx.Confirma();
        } else if (grava) {
          data::TQuery q(&db);
          q.SetSQLText(av::MarcaImpressa(novoNumero));
          q.ParamByName("nota")->SetValue(rtl::Variant(std::llround(ctx.Numero)));
          q.ParamByName("empresa")->SetValue(cab.Valor("CODIGO_EMPRESA"));
          q.ParamByName("sequencial_nota_saida")->SetValue(chave);
          q.ExecSQL();
          tx.Confirma();
        }
        if (preview && novoNumero) ++previstos;
        if (daJanela && avancaDigitado) corrido += 1;
      } catch (const ERecusa& r) {
        tx.Desfaz();
        rd.DescartaDesde(marca);
        MostraRecusa(r);
        rtl::Abort();
      } catch (...) {
        tx.Desfaz();
        rd.DescartaDesde(marca);
        throw;
      }
    }
  } catch (...) {
    // The invoices printed before a stop were written: their pages go out.
    rd.OnImprimirPreview = nullptr;
    rd.Fechar();
    throw;
  }
  rd.Fechar();
  rd.OnImprimirPreview = nullptr;
  if (imprimirDoPreview) {
    bool antes = rd.OpcoesPreview.Preview;
    rd.OpcoesPreview.Preview = false;
    try {
      ExecutaAvulsa(janela, db, rd, lay, true);
    } catch (...) {
      rd.OpcoesPreview.Preview = antes;
      throw;
    }
    rd.OpcoesPreview.Preview = antes;
  }
}

}  // namespace

void ImprimeNotaAvulsa(TF_Nota_Avulsa* janela, print::TRDprint* rd, const TLayout& pedido) {
  if (!janela || !rd) return;
  data::TDatabase& db = *janela->Q_Nota_Saida().Database();
  const TLayout* layout = &pedido;
  if (pedido.Plantas) {
    try {
      layout = DespachoEmpresas(db, consultas::avulsa::EmpresasSelecao(), pedido, pedido.Plantas);
    } catch (const ERecusa& r) {
      MostraRecusa(r);
      rtl::Abort();
    }
  }
  const TLayout& lay = *layout;
  if (lay.NumeroDaJanela && janela->numero_formulario() <= 0) {
    rtl::Variant controla =
        Escalar(db, "SELECT CONTROLA_FORMULARIO FROM ZELTA.CONFIG_ZELTA");
    if (!controla.IsNull() && controla.AsFloat() != 0) {
      MostraRecusa(ERecusa("Informe o número do primeiro formulário antes de imprimir: com o "
                           "controle de formulários ligado nenhuma nota é impressa sem ele."));
      rtl::Abort();
    }
  }
  if (lay.Portao == TPortao::DialogoImpressao && !janela->PrintDialog1Execute()) return;
  if (lay.Linhas > 0) ConfiguraImpressora(lay, *rd);
  if (lay.ForcaPreview) rd->OpcoesPreview.Preview = true;
  ExecutaAvulsa(*janela, db, *rd, lay, false);
}

std::string InscricaoFormatada(TContexto& ctx) {
  const TRegistro& cab = ctx.Cabecalho;
  data::TQuery q(ctx.Db);
  q.SetSQLText(consultas::FormataInscricao());
  q.ParamByName("inscricao")->SetValue(rtl::Variant(cab.Texto("INSCRICAO_ESTADUAL_CLIENTE")));
  q.ParamByName("tipo_pessoa")->SetValue(rtl::Variant(cab.Texto("TIPO_PESSOA")));
  q.ParamByName("uf")->SetValue(rtl::Variant(cab.Texto("UF_CLIENTE")));
  q.Open();
  return q.Eof() || q.Fields()[0]->IsNull() ? "" : q.Fields()[0]->AsString();
}

std::vector<std::string> ObservacoesDaNota(TContexto& ctx) {
  return ObservacoesNota(ctx);
}

std::vector<std::string> ObservacoesMetodoC(TContexto& ctx) {
  TF_Nota_Faturada& j = *ctx.Janela;
  data::TQuery& q = j.Q_Observacao();
  q.Close();
  q.SetSQL(j.Q_Observacao_MetodoC());
  q.ParamByName("SEQUENCIAL_NOTA_SAIDA")->SetValue(ctx.Cabecalho.Valor("SEQUENCIAL_NOTA_SAIDA"));
  q.Open();
  std::vector<std::string> obs;
  for (q.First(); !q.Eof(); q.Next()) obs.push_back(q.FieldByName("OBSERVACAO")->AsString());
  q.Close();
  return obs;
}

void PreparaNovaGeracao(TContexto& ctx) {
  const TRegistro& cab = ctx.Cabecalho;
  auto& v = ctx.Valores;
  v["HORA"] = Escalar(ctx, "SELECT TO_CHAR(SYSDATE, 'HH24:MI:SS') FROM DUAL");
  v["SELO"] = "ESTA NF ACOMPANHA SELO FISCAL N. " + cab.Texto("SELO_FISCAL");
  v["CGC_TRANSPORTADORA"] = DocumentoTransportadora(cab);
  std::string ie = cab.Texto("INSCRICAO_ESTADUAL_TRANSP");
  v["INSCRICAO_TRANSP"] = ie == "0" ? "" : ie;
  bool primeiraDaCarga = cab.Numero("ORDEM_CARREGAMENTO") == cab.Numero("MENOR_ORDEM_CARREGAMENTO");
  for (TRegistro& item : ctx.Itens) {
    if (item.Numero("TIPO") != 3) continue;
    if (primeiraDaCarga) item.Define("DESCRICAO_LACRE", item.Valor("DESCRICAO"));
    item.Define("DESCRICAO", rtl::Variant());
  }
}

void ColocaCampos(TContexto& ctx, const TRegistro* item, std::span<const TCampo> campos,
                  int linhaCorrente) {
  ColocaTodos(ctx, item, campos, linhaCorrente);
}

void ListaPauta(TContexto& ctx, const TPauta& p) {
  std::string tabela = Escalar(ctx, consultas::TabelaPauta());
  int linha = p.Inicio, codigo = p.ColunaCodigo, preco = p.ColunaPreco, contador = 0;
  bool titulo = false;
  for (const TRegistro& item : ctx.Itens) {
    if (item.Nulo("SEQUENCIAL_PRODUTO")) continue;
    data::TQuery q(ctx.Db);
    q.SetSQLText(consultas::VerificaPauta());
    q.ParamByName("sequencial_produto")->SetValue(item.Valor("SEQUENCIAL_PRODUTO"));
    q.ParamByName("sequencial_tabela_preco")->SetValue(rtl::Variant(std::stoll("0" + tabela)));
    q.Open();
    if (q.Eof()) continue;
    double valor = q.FieldByName("PRECO")->AsFloat();
    if (valor <= item.Numero("VALOR_UNITARIO")) continue;
    ++contador;
    if (linha >= p.Ultima || contador > 12) continue;
    if (preco + 12 - 1 > ctx.Layout->Colunas) continue;
    int antes = linha++;
    if (antes == p.LinhaTitulo) {
      if (!titulo) ctx.Imp(p.LinhaTitulo - 1, p.ColunaCodigo, "Pauta Fiscal:");
      titulo = true;
      ctx.Imp(p.LinhaTitulo, codigo, "Produto   Valor Pauta");
    }
    ctx.Imp(linha, codigo, PreencheEsquerda(item.Texto("CODIGO_PRODUTO"), 7));
    ctx.Imp(linha, preco, PreencheEsquerda(rtl::FormatFloat("#,###,##0.00", valor), 12));
    if (linha + 1 > p.Ultima) {
      linha = p.Volta;
      codigo += p.Desloca;
      preco += p.Desloca;
    }
  }
}

int ResumoIcms(TContexto& ctx, int linha, const TColunasResumo& c) {
  for (const TRegistro& r : Linhas(ctx, consultas::Resumo(), "SEQUENCIAL_NOTA_SAIDA",
                                   ctx.Cabecalho.Valor("SEQUENCIAL_NOTA_SAIDA"))) {
    ++linha;
    ctx.Imp(linha, c.Natureza, PreencheEsquerda(r.Texto("CODIGO_NATUREZA_OPERACAO"), 7));
    ctx.Imp(linha, c.Base,
            PreencheEsquerda(rtl::FormatFloat("#,###,##0.00", r.Numero("BASE_CALCULO")), 12));
    ctx.Imp(linha, c.Observacao, PreencheDireita(r.Texto("OBSERVACAO"), c.LarguraObservacao));
    ctx.Imp(linha, c.Imposto,
            PreencheEsquerda(rtl::FormatFloat("#,###,##0.00", r.Numero("IMPOSTO_DEBITADO")), 12));
    ctx.Imp(linha, c.Aliquota, rtl::FormatFloat("##0.00", r.Numero("ALIQUOTA")));
  }
  return linha;
}

void NotasFiscais(TContexto& ctx, int linhaSuframa, int colunaSuframa, int antesResumo,
                  const TColunasResumo& resumo, const TPauta* pauta, const char* tituloResumo,
                  int colunaTituloResumo) {
  const TRegistro& cab = ctx.Cabecalho;
  if (ctx.Valor("SUFRAMA") == "S") {
    ctx.Imp(linhaSuframa, colunaSuframa, "CADASTRO SUFRAMA Nº " + cab.Texto("SUFRAMA"));
    return;
  }
  if (cab.Nulo("UF_CLIENTE")) return;
  if (ctx.Valor("PERCENTUAL_BASE_ZERO") == "S" &&
      ResumoIcms(ctx, antesResumo, resumo) > antesResumo && tituloResumo)
    ctx.Imp(antesResumo, colunaTituloResumo, tituloResumo);
  if (pauta) ListaPauta(ctx, *pauta);
}

std::string DocumentoTransportadora(const TRegistro& cab) {
  std::string cgc = cab.Texto("CGC_TRANSPORTADORA");
  std::string tipo = cab.Texto("TIPO_PESSOA_TRANSP");
  if (cgc != "." && tipo == "J") return FormataCNPJ(cgc);
  if (cgc != "." && tipo == "F") return FormataCPF(cgc);
  return cgc;
}

std::string DocumentoEntidadeTransportadora(TContexto& ctx) {
  const TRegistro& cab = ctx.Cabecalho;
  auto digitos = [](const std::string& t) {
    std::string d;
    for (char c : t)
      if (c >= '0' && c <= '9') d += c;
    return d;
  };
  if (!cab.Nulo("SEQUENCIAL_TRANSPORTADORA")) {
    auto entidade = Linhas(ctx, consultas::EntidadeTransportadora(), "SEQUENCIAL_TRANSP",
                           cab.Valor("SEQUENCIAL_TRANSPORTADORA"));
    if (!entidade.empty())
      return CortaDocumento(digitos(entidade.front().Texto("CPF_CNPJ")),
                            entidade.front().Texto("TIPO_ENTIDADE") == "J" ? "J" : "F");
  }
  return CortaDocumento(digitos(cab.Texto("CGC_TRANSPORTADORA")), "J");
}

std::vector<std::string> ClassificacoesDaNota(TContexto& ctx, size_t maximo) {
  std::vector<std::string> pares;
  for (const TRegistro& r : Linhas(ctx, consultas::Classificacao(), "SEQ_NOTA",
                                   ctx.Cabecalho.Valor("SEQUENCIAL_NOTA_SAIDA"))) {
    if (pares.size() == maximo) break;
    pares.push_back(r.Texto("CODIGO_CLASSIFICACAO") + "-" + r.Texto("CLASSIFICACAO_FISCAL"));
  }
  return pares;
}

// ------------------------------------------------------------- grid checks

std::vector<std::string> VerificaGrade(std::span<const TCampo> campos, int linhas, int colunas,
                                       int linhaCorrente,
                                       std::optional<print::TFonteTamanhoPadrao> pitch,
                                       const std::map<std::string, int>& textos) {
  std::vector<std::string> problemas;
  struct TOcupa {
    int linha;
    long de, ate;  // on paper, in points: from the first character to past the last
    long w;        // of each character
    std::string nome;
  };
  // Without the page's pitch every character counts one column.
  const int cpi = pitch ? print::CaracteresPorPolegada(*pitch) : 10;
  const long coluna = print::kPontosPorPolegada / cpi;
  std::vector<TOcupa> ocupados;
  for (const TCampo& c : campos) {
    int linha = c.Linha == 0 ? linhaCorrente : c.Linha;
    // The text a field prints at most, as far as the grid tells: a literal,
    // an amount of its mask (thousands for money, two digits for rates), a
    // cut; a free text column counts the characters the case gives it, one
    // when it gives none.
    int largura = 1;
    if (c.De == TOrigem::Literal) largura = rtl::Length(c.Nome);
    if (c.Mascara) {
      std::string m = c.Mascara;
      largura =
          rtl::Length(rtl::FormatFloat(m, m.find(',') != std::string::npos ? 12345.67 : 99.9));
    }
    const auto texto = c.De == TOrigem::Literal || c.Mascara ? textos.end() : textos.find(c.Nome);
    if (texto != textos.end()) largura = texto->second;
    if (c.Corte > 0) largura = texto != textos.end() ? std::min(largura, c.Corte) : c.Corte;
    // Each character as wide as its font set's pitch makes it; expanded takes twice that.
    const long w = pitch ? print::LarguraCaractere(c.Fonte, cpi)
                         : ((c.Fonte & print::expandido) ? 2 : 1) * coluna;
    long de = (c.Coluna - 1) * coluna;
    // A right-aligned text starts after the blanks that fill its field, at its own pitch.
    if (c.Largura > 0 && (c.Ajuste == TAjuste::Direita || c.Ajuste == TAjuste::PreencheEsquerda))
      de += std::max(0, c.Largura - largura) * w;
    const long ate = de + largura * w;
    std::string nome = std::to_string(linha) + ":" + std::to_string(c.Coluna) + " " + c.Nome;
    if (linha < 1 || linha > linhas || de < 0 || ate > colunas * coluna)
      problemas.push_back("fora da página " + nome);
    if (c.Condicao != TCondicao::Sempre) continue;
    // Texts that only touch (by less than half of the narrower character) both print whole.
    for (const TOcupa& o : ocupados)
      if (o.linha == linha && 2 * (std::min(ate, o.ate) - std::max(de, o.de)) > std::min(w, o.w))
        problemas.push_back("sobreposto " + nome + " a " + o.nome);
    ocupados.push_back({linha, de, ate, w, nome});
  }
  return problemas;
}

TRegistro ParametrosDaEmpresa(TContexto& ctx) {
  data::TQuery& par = ctx.Janela->Q_Parametros();
  par.Close();
  par.ParamByName("CODIGO_EMPRESA")
      ->SetValue(Escalar(*ctx.Db, "select ZELTA.PKG_ZELTA.Get_Empresa EMPRESA from dual"));
  par.Open();
  TRegistro r;
  if (!par.Eof()) r.Le(par);
  par.Close();
  return r;
}

int ResumoIcmsDeduzido(TContexto& ctx, int linha, const TColunasResumo& c, double deducaoBase,
                       double deducaoImposto) {
  auto valor = [](double v) { return PreencheEsquerda(rtl::FormatFloat("#,###,##0.00", v), 12); };
  for (const TRegistro& r : Linhas(ctx, consultas::Resumo(), "SEQUENCIAL_NOTA_SAIDA",
                                   ctx.Cabecalho.Valor("SEQUENCIAL_NOTA_SAIDA"))) {
    ++linha;
    ctx.Imp(linha, c.Natureza, PreencheEsquerda(r.Texto("CODIGO_NATUREZA_OPERACAO"), 7));
    ctx.Imp(linha, c.Base, valor(r.Numero("BASE_CALCULO") - deducaoBase));
    if (c.Observacao > 0)
      ctx.Imp(linha, c.Observacao, PreencheDireita(r.Texto("OBSERVACAO"), c.LarguraObservacao));
    ctx.Imp(linha, c.Imposto, valor(r.Numero("IMPOSTO_DEBITADO") - deducaoImposto));
    ctx.Imp(linha, c.Aliquota, rtl::FormatFloat("##0.00", r.Numero("ALIQUOTA")));
  }
  return linha;
}

void ColocaCampos(TContexto& ctx, std::span<const TCampo> campos, int linhaCorrente) {
  ColocaTodos(ctx, nullptr, campos, linhaCorrente);
}


void CompoeDocumento(const TLayout& lay, print::TRDprint& rd, TContexto& ctx) {
  Compoe(lay, rd, ctx, {});
}
void TravaNumeracaoNotas(data::TDatabase& db) {
  TravaNumeracao(db);
}
bool TemNumeracaoNotas(data::TDatabase& db, long long empresa) {
  return TemLinhaNumeracao(db, empresa);
}
double ProximaNotaSequencia(data::TDatabase& db, long long empresa) {
  return ProximaNota(db, empresa);
}
std::string SemNumeracaoNotas(long long empresa) {
  return SemNumeracao(empresa);
}
void MostraRecusaLayout(const ERecusa& r) {
  MostraRecusa(r);
}
void AvisaNumeroDocumento(long long empresa, double numero) {
  AvisaNumeroTomado(empresa, numero);
}
void ConfiguraImpressoraLayout(const TLayout& lay, print::TRDprint& rd) {
  ConfiguraImpressora(lay, rd);
}

struct TUnidadeDocumento::TDados {
  explicit TDados(data::TDatabase& db) : Tx(db) {}
  TTransacaoDocumento Tx;
};
TUnidadeDocumento::TUnidadeDocumento(data::TDatabase& db) : dados_(new TDados(db)) {}
TUnidadeDocumento::~TUnidadeDocumento() {
  delete dados_;
}
void TUnidadeDocumento::Inicia() {
  dados_->Tx.Inicia();
}
void TUnidadeDocumento::Confirma() {
  dados_->Tx.Confirma();
}
void TUnidadeDocumento::Desfaz() noexcept {
  dados_->Tx.Desfaz();
}

}  // namespace impressao
